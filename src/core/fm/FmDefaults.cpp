/*
 * Builds the rows the FM editor starts with: nine filled presets at indices 0, 1, 3, 5 … 15;
 * indices 2, 4 … 14 stay default-constructed.
 */
#include "core/fm/FmDefaults.h"

namespace orvex {

FmPresetTable DefaultFmPresets() {
    FmPresetTable presets;
    presets[0] = {"88.90000", "LMNEW"};
    presets[1] = {"90.40000", "CCTV1"};
    presets[3] = {"92.30000", "JTZS2"};
    presets[5] = {"95.50000", "LMBBC"};
    presets[7] = {"96.90000", "CCTV4"};
    presets[9] = {"98.30000", "FJQX"};
    presets[11] = {"103.90000", "CCTV6"};
    presets[13] = {"100.70000", "DNZS3"};
    presets[15] = {"105.90000", "CCTV9"};
    return presets;
}

}  // namespace orvex
