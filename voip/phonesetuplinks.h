#pragma once

struct SetupLinks;
class pzphone;

// Puts the phone controller behind the preferences dialog's phone entries (device lists and
// choices, source port, jitter buffer, registration, quality, debug switch, call state).
void AddPhoneSetupLinks(SetupLinks& links, pzphone* phone);
