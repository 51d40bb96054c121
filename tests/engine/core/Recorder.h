/*
 * Lets a test compare hook order across several behaviours: each override goes through Note, which
 * appends to one vector, so the calls of different objects show up interleaved as they happened.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// A behaviour that writes each hook it receives into a shared list, prefixed with its label.
class Recorder : public eng::Behaviour {
  public:
    Recorder(std::vector<std::string>* log, std::string label) : log_(log), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate(float) override { Note("FixedUpdate"); }
    void Update(float) override { Note("Update"); }
    void LateUpdate(float) override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what) { log_->push_back(label_ + ":" + what); }

  private:
    // Borrowed, not owned: the vector must outlive this behaviour, because OnDisable and OnDestroy
    // still write to it.
    std::vector<std::string>* log_;
    std::string label_;
};
