/*
 * Bilingual texts for the channel grid's context menu, undo history, paste report and CSV import
 * and export, each given Chinese first and English second. Markers %1 to %4 are places the caller
 * fills. The import texts further down are the reasons that an ImportIssue or a preview failure
 * carries.
 */
#pragma once

#include "core/shell/Bilingual.h"

// Texts of the channel grid's context menu, its paste report and the channel CSV files.
namespace orvex::channel_editing_texts {

inline constexpr Bilingual kUndo{"撤销", "Undo"};
inline constexpr Bilingual kRedo{"重做", "Redo"};
inline constexpr Bilingual kCut{"剪切", "Cut"};
inline constexpr Bilingual kCopy{"复制", "Copy"};
inline constexpr Bilingual kPaste{"粘贴", "Paste"};
// The text box's own entries, on the menu of an open frequency cell.
inline constexpr Bilingual kCutText{"剪切文字", "Cut Text"};
inline constexpr Bilingual kCopyText{"复制文字", "Copy Text"};
inline constexpr Bilingual kPasteText{"粘贴文字", "Paste Text"};
// Inserting and deleting keep the channel count: an insert pushes the last channel out, and a
// delete brings empty channels in at the end.
inline constexpr Bilingual kInsertChannel{"插入空信道", "Insert Empty Channel"};
inline constexpr Bilingual kDeleteChannels{"删除信道", "Delete Channels"};
inline constexpr Bilingual kMoveUp{"信道上移", "Move Channel Up"};
inline constexpr Bilingual kMoveDown{"信道下移", "Move Channel Down"};
inline constexpr Bilingual kSetColumn{"为所选信道设置本列...",
                                      "Set Column for Selected Channels..."};
inline constexpr Bilingual kImportCsv{"导入 CSV 文件...", "Import CSV File..."};
inline constexpr Bilingual kExportCsv{"导出 CSV 文件...", "Export CSV File..."};

// Undo steps, as the undo history names them.
inline constexpr Bilingual kStepCell{"编辑单元", "Edit Cell"};
inline constexpr Bilingual kStepClear{"清除", "Clear"};
inline constexpr Bilingual kStepRead{"从对讲机读取", "Read from Radio"};
inline constexpr Bilingual kStepLoad{"调入信道文件", "Load Channel File"};

inline constexpr Bilingual kCsvFilter{"CSV 文件 (*.csv)", "CSV files (*.csv)"};
inline constexpr Bilingual kSetColumnLabel{"新值：", "New value:"};

inline constexpr Bilingual kTitle{"操作提示", "Operate prompt"};

// Heads the paste report; each refused cell then follows as one kCellLine.
inline constexpr Bilingual kPasteRefused{"以下单元未被粘贴，保持原值：",
                                         "These cells were not pasted and keep their value:"};
// One refused cell: row, column, text, reason.
inline constexpr Bilingual kCellLine{"第 %1 行，%2，“%3”：%4", "Row %1, %2, \"%3\": %4"};

// Reasons a cell is refused, each shown in place of %4 in kCellLine.
inline constexpr Bilingual kNotAFrequency{"不是频率", "not a frequency"};
inline constexpr Bilingual kOutOfBand{"超出对讲机频段", "outside the radio's band"};
inline constexpr Bilingual kNotAChoice{"不是本列的可选值", "not one of the column's choices"};
inline constexpr Bilingual kNoReceiveFrequency{"该信道没有接收频率",
                                               "the channel has no receive frequency"};
inline constexpr Bilingual kNoTransmitFrequency{"该信道没有发射频率",
                                                "the channel has no transmit frequency"};
inline constexpr Bilingual kBeyondLastChannel{"超出最后一个信道", "beyond the last channel"};
inline constexpr Bilingual kNoSuchColumn{"超出最后一列", "beyond the last column"};

// Import.
inline constexpr Bilingual kPreviewTitle{"导入 CSV 文件", "Import CSV File"};
// %1 takes the number of channels the preview will set.
inline constexpr Bilingual kPreviewChannels{"将设置以下 %1 个信道：",
                                            "These %1 channels will be set:"};
// %1 takes the number of issues; kPreviewNoIssues is the text for a preview without any.
inline constexpr Bilingual kPreviewIssues{"以下 %1 项无法导入：",
                                          "These %1 fields cannot be carried over:"};
inline constexpr Bilingual kPreviewNoIssues{"所有字段均可导入。",
                                            "Every field can be carried over."};
inline constexpr Bilingual kApply{"应 用", "Apply"};
inline constexpr Bilingual kCancel{"取 消", "Cancel"};
// Headings matching an ImportIssue's line, field, value and reason.
inline constexpr Bilingual kLineHeading{"行", "Line"};
inline constexpr Bilingual kFieldHeading{"字段", "Field"};
inline constexpr Bilingual kValueHeading{"值", "Value"};
inline constexpr Bilingual kReasonHeading{"原因", "Reason"};
inline constexpr Bilingual kStepImport{"导入 CSV 文件", "Import CSV File"};
// Says nothing was changed, which holds because a preview is worked out before the grid is
// touched.
inline constexpr Bilingual kImportFailed{
    "CSV 文件无法导入，当前参数未被改动：",
    "The CSV file could not be imported; nothing was changed:"};
inline constexpr Bilingual kExported{"信道已导出到 CSV 文件。",
                                     "The channels were exported to the CSV file."};
inline constexpr Bilingual kExportFailed{
    "CSV 文件无法保存，原有文件未被改动 ！",
    "The CSV file could not be stored; the old file is unchanged."};

// Failure reasons for text that ParseCsv refuses, picked by ParseFailure. Both quote texts put the
// error's line, kept in failureLine, into %1.
inline constexpr Bilingual kFileNotText{"文件不是文本文件", "the file is not a text file"};
inline constexpr Bilingual kFileEmpty{"文件是空的", "the file is empty"};
inline constexpr Bilingual kUnclosedQuote{"第 %1 行的引号没有结束",
                                          "the quote opened on line %1 is never closed"};
inline constexpr Bilingual kTextAfterQuote{"第 %1 行引号后有多余字符",
                                           "line %1 has text after a closing quote"};
// Used when the first line names neither grid column 1 nor an exchange header; failureLine is then
// 1.
inline constexpr Bilingual kUnknownHeader{
    "第一行不是已知的信道表头",
    "the first line is not a known channel header (Channel, RX Frequency, ... or "
    "Location, Name, Frequency, ...)"};
// Set when no line yields a channel, even though the file parsed.
inline constexpr Bilingual kNoUsableRow{"文件中没有可用的信道", "the file holds no usable channel"};

// Used for a Channel field that is not a whole number of at least 1; the line then sets nothing.
inline constexpr Bilingual kBadChannelNumber{"不是信道号", "not a channel number"};
// Used for a channel number above ChannelImportTarget::channelCount.
inline constexpr Bilingual kBeyondChannelCount{"超出信道数", "beyond the radio's channel count"};
// Logged by ImportCollector::add with an empty field name; the later line's row replaces the
// earlier one.
inline constexpr Bilingual kDuplicateChannel{"信道重复，以后者为准",
                                             "channel given twice; the later line is used"};
inline constexpr Bilingual kNoFrequency{"没有频率，信道未导入", "no frequency; channel not set"};
// These two match the examples that ImportSeverity::NotKept names.
inline constexpr Bilingual kNameNotKept{"对讲机不保存信道名称", "the radio keeps no channel names"};
inline constexpr Bilingual kStepNotKept{"对讲机不保存调谐步进", "the radio keeps no tuning step"};
inline constexpr Bilingual kFieldNotKept{"对讲机不保存此项", "the radio keeps no such field"};
inline constexpr Bilingual kToneMissing{"对讲机没有此亚音", "a tone the radio lacks"};
inline constexpr Bilingual kModeUnsupported{"对讲机只支持 FM 和 NFM",
                                            "the radio has FM and NFM only"};
inline constexpr Bilingual kUnknownValue{"无法识别的值", "a value this program does not know"};
// Used for a refused column 1 in the grid form: the line's channel is not set, and its later cells
// are not tried.
inline constexpr Bilingual kRxRefused{"接收频率无法使用，信道未导入",
                                      "receive frequency unusable; channel not set"};

}  // namespace orvex::channel_editing_texts
