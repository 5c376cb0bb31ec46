#pragma once

#include <QString>

struct CAccountInfo;

// One diagnostic line naming the kind of the signed-in account (edition, host or guest, premium,
// seats, staff, voice, voice queues), for the current-call report. Plain English, not translated.
QString AccountTypeText(const CAccountInfo& account);
