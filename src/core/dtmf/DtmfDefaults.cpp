/*
 * Builds the DTMF settings the editor starts from: groups 1 and 8 and all nine codes filled in,
 * ANI sent on PTT release, and remote control limited to the master and vice IDs.
 */
#include "core/dtmf/DtmfDefaults.h"

namespace orvex {

DtmfSettings DefaultDtmfSettings() {
    // The members must be named in DtmfSettings' declaration order.
    return {
        .groups = {"12345", "", "", "", "", "", "", "54321"},
        .codes = {"A803", "A470", "A681", "A792", "A358", "A926", "A147", "47316", "52649"},
        .pttPress = false,
        .pttRelease = true,
        .controlByIdOnly = true,
        .masterRights = {true, true, true, true, true},
        .viceRights = {true, true, false, false, false},
        .receiveInhibit = false,
        .transmitInhibit = false,
        .onTime = 3,  // 80 ms
        .offTime = 3,
        .groupCall = "*",
    };
}

}  // namespace orvex
