#pragma once

// The dongle type index, used to index RadioSettings' records and types.
// 5-7 are the DEMO types; 2, 4, 6 and 7 hop over a channel mask.
enum DongleType : int {
    DongleNone = 0,         // no dongle chosen
    DongleUsb24 = 1,        // 2.4 GHz USB radio stick
    DongleDevice900 = 2,    // 900 MHz device in dongle mode (8-octet mask)
    DongleDevice24A = 3,    // 2.4 GHz device in dongle mode, first radio module
    DongleDeviceKova = 4,   // Kova network device in dongle mode (13-octet mask)
    DongleDemo24 = 5,
    DongleDemo900 = 6,
    DongleDemoKova = 7,
    DongleDevice24B = 8,    // 2.4 GHz device in dongle mode, second radio module
};

constexpr int DongleTypeCount = 9;
