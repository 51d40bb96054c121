#pragma once

// The distribution channel the host was built for. The host may report any id: one outside this
// list is kept as it is and simply has no name.
enum class ChannelType : int {
    IOS = 1,
    IOSCN = 2,
    Google = 3,
    TAPIO = 4,
    Transsion = 5,
    CN = 100,
    TAPTAP = 101,
    Haoyou = 102,
    CN4399 = 103,
    Guanghuan = 104,
    Test = 9999
};
