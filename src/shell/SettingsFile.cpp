/*
 * Maps each settings file to its name in the program folder and opens it as a record file: HINV3
 * gets 10-byte records and every other file 20-byte records. A failed write becomes a critical
 * "Disk Error" message that names the file.
 */
#include "SettingsFile.h"

const char* settingsFileName(SettingsFile which) {
    switch (which) {
    case SettingsFile::GColor1:
        return "GColor1.Fil";
    case SettingsFile::GColor2:
        return "GColor2.Fil";
    case SettingsFile::GColor3:
        return "GColor3.Fil";
    case SettingsFile::HINV3:
        return "HINV3.Fil";
    case SettingsFile::SWR2:
        break;
    }
    // SWR2 breaks out of the switch, so it shares this return with any value outside the enum.
    return "SWR2.BMP";
}

void tellSettingNotSaved(Dialogs& dialogs, SettingsFile which, const QString& what,
                         const QString& meanwhile) {
    dialogs.message(
        {what + " could not be saved in " + settingsFileName(which) + ": " + meanwhile + ".",
         "Disk Error", Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
}

bool settingSaved(RecordFile::WriteResult result, Dialogs& dialogs, SettingsFile which,
                  const QString& what, const QString& meanwhile) {
    // Only Written counts as kept; any other result shows the message and yields false.
    if (result == RecordFile::WriteResult::Written) {
        return true;
    }
    tellSettingNotSaved(dialogs, which, what, meanwhile);
    return false;
}

RecordFile settingsFile(const ProgramFolder& folder, SettingsFile which) {
    return {folder.file(settingsFileName(which)), which == SettingsFile::HINV3 ? 10 : 20};
}
