#pragma once

#include <string>
#include <vector>

namespace orvex {

// The standards grid MSF_Chann: the standard's name, then its period, group tone and repeat
// tone.
inline constexpr int kPeriodColumn = 1;

// The encode grid MSF_Encode: the code number, three frames, the transpond code, the standard.
inline constexpr int kEncodeFrame1 = 1;
inline constexpr int kEncodeTranspond = 4;
inline constexpr int kEncodeStandard = 5;

// The decode grid MSF_Decode: the code number, the standard, then frame and function three
// times, then the reply code.
inline constexpr int kDecodeStandard = 1;
inline constexpr int kDecodeReply = 8;
inline constexpr int kDecodeLastColumn = kDecodeReply;
// The column of frame `frame` (0 to 2); its function is the column after it.
int DecodeFrameColumn(int frame);
// The standard and the three function columns are chosen from lists.
bool IsDecodeListColumn(int col);

// The standards grid's lists: periods "20" to "200" in steps of 10, digits "0" to "F".
std::vector<std::string> PeriodItems();
std::vector<std::string> ToneDigitItems();

}  // namespace orvex
