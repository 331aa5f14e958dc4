/*
 * Builds the settings the form shows after Default: each list at its table default, two of the
 * four check boxes ticked, and receive and transmit limits taken from the band as plain decimal
 * text.
 */
#include "core/options/OptionDefaults.h"

#include <cstddef>
#include <string>

#include "core/codec/NumberText.h"
#include "core/options/OptionLists.h"

namespace orvex {

OptionSettings DefaultOptionSettings(double bandLow, double bandHighHeld) {
    OptionSettings settings;
    for (std::size_t i = 0; i < settings.lists.size(); ++i)
        settings.lists[i] = OptionListOf(static_cast<OptionList>(i)).defaultPosition;
    settings.flags[static_cast<std::size_t>(OptionFlag::PttMenu)] = true;
    settings.flags[static_cast<std::size_t>(OptionFlag::AlarmSound)] = true;
    const std::string lower = PlainDecimal(bandLow);
    // bandHighHeld of 480 gives an upper limit of 479 MHz.
    const std::string upper = PlainDecimal(bandHighHeld - 1);
    settings.limits[static_cast<std::size_t>(OptionLimit::RxLower)] = lower;
    settings.limits[static_cast<std::size_t>(OptionLimit::RxUpper)] = upper;
    settings.limits[static_cast<std::size_t>(OptionLimit::TxLower)] = lower;
    settings.limits[static_cast<std::size_t>(OptionLimit::TxUpper)] = upper;
    return settings;
}

}  // namespace orvex
