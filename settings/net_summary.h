#pragma once
// The one-line summary of a network entry, as the main screen's network panel shows it.
#include "state/config_record.h"
#include "platform/base/text.h"

constexpr unsigned kSummaryLength = 18;

// "P:" port " B:" rate in kbit/s "K ", then "DM " and "DT " with the number or "ANS", cut to
// 18 characters.
Text SummaryText(const NetEntry& entry);
