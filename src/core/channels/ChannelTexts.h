/*
 * Holds the fixed texts of the channel editor as compile-time constants, each a Bilingual pairing
 * a Chinese text with an English one. They carry no logic: captions, button labels, the grid
 * header, prompts, transfer progress parts and file messages sit side by side, so both languages
 * of a message are edited together. Placeholders appear only in the band warning, and the progress
 * texts are split around a number.
 */
#pragma once

#include <array>

#include "core/shell/Bilingual.h"

namespace orvex::channel_texts {

inline constexpr Bilingual kCaption{"信道参数编辑", "Channel Information"};
inline constexpr Bilingual kRead{"读 取", "Read"};
inline constexpr Bilingual kWrite{"写 入", "Write"};
inline constexpr Bilingual kClear{"清 除", "Clear"};
inline constexpr Bilingual kSave{"保 存", "Save"};
inline constexpr Bilingual kOpen{"打 开", "Open"};
inline constexpr Bilingual kClose{"关 闭", "Close"};

// The grid's column titles in one string: each title starts with '^' and titles are separated by
// '|', twelve in all, in the order of ChannelCell (number, receive and transmit frequency, the two
// tones, power, width, PTT-ID, busy lock, scan add, scrambler, code group).
inline constexpr Bilingual kHeader{
    "^信道号|^接收频率(MHZ)|^发射频率(MHZ)|^QT/DQT 解码|^QT/DQT "
    "编码|^发射功率|^带宽|^PTT-ID|^繁忙锁定|^"
    "扫描添加|^ 扰  频 |^信令码组",
    "^Channel|^RX Frequency|^TX Frequency|^CTCSS/DCS Dec|^CTCSS/DCS Enc|^TX Power|^W/N|^PTT-ID|^"
    "BusyLock|^Scan_Add|^Scrambler|^SigCode "};

inline constexpr Bilingual kTitle{"操作提示", "Operate prompt"};

inline constexpr Bilingual kRxOutOfRange{"接收频率超出范围 ！",
                                         "Over the range of receive frequency ."};
inline constexpr Bilingual kTxOutOfRange{"发射频率超出范围 ！",
                                         "Over the range of transmit frequency ."};
inline constexpr Bilingual kRxFirst{"请先输入接收频率 ！",
                                    "Please input the receive frequency in advance."};

// Write, when channels to be written lie outside the band of the identified radio: %1 is
// how many, %2 and %3 the band's lowest and highest whole MHz, %4 the channel numbers
// joined by kChannelListSeparator.
inline constexpr Bilingual kOutsideBandOne{
    "有 1 个信道（信道 %4）的接收或发射频率超出对讲机的频段 %2-%3 MHZ，"
    "对讲机不能在该频率上工作。\n仍然写入对讲机吗？",
    "1 channel (channel %4) has a receive or transmit frequency outside the radio's band of "
    "%2-%3 MHZ; the radio cannot work on it.\nWrite the channels into the radio all the same?"};
// Takes the same placeholders as kOutsideBandOne; only this plural form uses %1, since the
// singular text states the count as 1 itself.
inline constexpr Bilingual kOutsideBandMany{
    "有 %1 个信道（信道 %4）的接收或发射频率超出对讲机的频段 %2-%3 MHZ，"
    "对讲机不能在这些频率上工作。\n仍然写入对讲机吗？",
    "%1 channels (channels %4) have a receive or transmit frequency outside the radio's band of "
    "%2-%3 MHZ; the radio cannot work on them.\nWrite the channels into the radio all the same?"};
// Joins the channel numbers put in for %4: the Chinese list mark in the Chinese text, a comma and
// a blank in the English.
inline constexpr Bilingual kChannelListSeparator{"、", ", "};
// The buttons of the question.
inline constexpr Bilingual kYes{"是", "Yes"};
inline constexpr Bilingual kNo{"否", "No"};

// Transfer progress: the number goes between the two parts.
inline constexpr Bilingual kReadingBefore{"正在读取 ", "Reading "};
inline constexpr Bilingual kReadingAfter{" 数据块", " Data Block"};
// Writing progress counts channels with two blanks on each side of the number, where reading
// counts data blocks with one blank.
inline constexpr Bilingual kWritingBefore{"正在写入  ", "Writeing  "};
inline constexpr Bilingual kWritingAfter{"  信道", "  Channel"};

// Each finished transfer has a message text and a separate shorter Label text.
inline constexpr Bilingual kReadDone{"从对讲机中读取数据完毕 ！",
                                     "Complete reading data from the transceiver."};
inline constexpr Bilingual kReadDoneLabel{"信道数据读出正常 ！", "Read Channel Data is Ok ！"};
inline constexpr Bilingual kWriteDone{"向对讲机写入数据完毕 ！",
                                      "Complete writing the data to transceiver."};
inline constexpr Bilingual kWriteDoneLabel{"信道数据写入完毕 ！", "Channel Data Writed ！"};

// Channel files.
inline constexpr Bilingual kSaving{"正在保存信道参数。。。",
                                   "Storing channel parameter parameter..."};
inline constexpr Bilingual kSavedLabel{"保存信道参数正常 ！", "Store channel parameter in gear."};
inline constexpr Bilingual kSaved{"信道参数保存完毕 ！", "Complete storing channel parameter."};
inline constexpr Bilingual kLoaded{"信道参数从文件调入成功 ！",
                                   "Succeed fold the channel parameter from file."};
// These texts state that a failed save leaves the old file unchanged and a failed load leaves the
// current parameters as they were, so any code showing them must keep that true.
inline constexpr Bilingual kSaveFailed{
    "信道参数文件无法保存，原有文件未被改动 ！",
    "The channel file could not be stored; the old file is unchanged."};
inline constexpr Bilingual kLoadFailed{
    "信道参数文件无法调入，当前参数未被改动 ！",
    "The channel file could not be loaded; nothing was changed."};

}  // namespace orvex::channel_texts
