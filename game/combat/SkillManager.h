#pragma once

// The run's skill book: learned skills with their levels and summed numbers.
class SkillManager {
  public:
    static SkillManager& Instance();

    // Prepares the skill book for a battle (fresh or resumed).
    void PlayInit();
    // Clears the run's skills after settlement.
    void ResetSkillData();
};
