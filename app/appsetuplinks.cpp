/*
 * Fills the caller's SetupLinks with pointers to the shell's own functions.
 */
#include "app/appsetuplinks.h"

#include "app/applescript.h"
#include "app/singleinstance.h"

#include "prefs/setuplinks.h"

void AddAppSetupLinks(SetupLinks& links)
{
    links.isPrimaryInstance = &IsPrimaryInstance;
    links.openSoundPreferences = &OpenSoundPreferences;
}
