#pragma once

#include <cstddef>
#include <map>

#include "core/channels/ChannelCsv.h"
#include "core/channels/CsvText.h"

// The parts of a channel CSV import shared by both file forms.
namespace orvex {

// Gathers the channels an import will set: each channel once, a later line replacing an
// earlier one with a note in the report.
class ImportCollector {
  public:
    void add(int channel, int line, ChannelRow row, ChannelImportPreview& preview);

  private:
    std::map<int, std::size_t> byChannel_;
};

// A header naming Location or Frequency, as the exchange form does.
bool IsExchangeHeader(const CsvRecord& header);

// The exchange form: the header's fields matched by name; a channel is set when its
// Frequency is usable, the other fields carried as far as the radio can hold them.
void ImportExchangeForm(const CsvTable& table, const ChannelImportTarget& target,
                        ChannelImportPreview& preview, ImportCollector& collector);

}  // namespace orvex
