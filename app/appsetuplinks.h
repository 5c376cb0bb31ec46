#pragma once

struct SetupLinks;

// Puts the application shell behind the preferences dialog's shell entries: whether this process
// is the primary instance, and the desktop's sound settings.
void AddAppSetupLinks(SetupLinks& links);
