// The display's colours and font as saved in GColor2.Fil, and the copy of the thought shown.
#include "ThoughtsWindow.h"

#include "ColorNumber.h"
#include "DisplayFontRecords.h"
#include "Panel3D.h"
#include "PanelColours.h"
#include "SettingsFile.h"

#include <QLabel>

namespace {

// The same value is the default for both panels of the humorous form, the upper display area and
// the lower punch-line panel.
constexpr qint64 kHumorousPanelColour = 0x80FFFF; // light yellow

} // namespace

// The humorous form saves only panel colours, because Load and Save skip the font there, so its
// question leaves out the font. The same wording is given to PanelColours when it is built and is
// asked again by AskSaveDisplaySettings.
QString ThoughtsWindow::saveQuestion() const {
    return humorous_ ? "Save changes made to Panel Colors?"
                     : "Save changes made to Panel and or Display Font or Color?";
}

// A fresh PanelColours replaces any earlier one. The general form registers one entry, for the
// display area. The humorous form registers two, for the display area and the punch-line panel.
// textOf captures the control and reads its WindowText colour each time the getter is called, not
// when it is built.
void ThoughtsWindow::buildDisplayColours() {
    const auto textOf = [](QWidget* control) {
        return [control]() -> std::optional<QColor> {
            return control->palette().color(QPalette::WindowText);
        };
    };
    panelColours_ = std::make_unique<PanelColours>(services_, saveQuestion());
    if (!humorous_) {
        displayColour_ = panelColours_->add({"Panel Color",
                                             {displayArea},
                                             SettingsFile::GColor2,
                                             1,
                                             ColorNumber::fromColor(ColorNumber::palette(15)),
                                             textOf(thoughtLabel)});
        // The general form returns here, so this code never sets punchLineColour_ for it.
        return;
    }
    displayColour_ = panelColours_->add({"Panel Color",
                                         {displayArea},
                                         SettingsFile::GColor2,
                                         7,
                                         kHumorousPanelColour,
                                         textOf(thoughtLabel)});
    // The punch-line panel's text colour comes from its own fore colour rather than from a label
    // palette.
    punchLineColour_ = panelColours_->add(
        {"Panel Color",
         {punchLinePanel},
         SettingsFile::GColor2,
         8,
         kHumorousPanelColour,
         [this]() -> std::optional<QColor> { return punchLinePanel->foreColour(); }});
}

// Target 1 picks the punch-line entry, and any other value picks the display entry.
// DisplaySettingsChanged is only ever raised here, never cleared, so one changed colour keeps it
// set.
void ThoughtsWindow::ChooseDisplayColor(int target) {
    panelColours_->ChooseColour(target == 1 ? punchLineColour_ : displayColour_);
    if (panelColours_->coloursChanged()) {
        DisplaySettingsChanged = 1;
    }
}

// Panel colours load in both forms, and the font record only in the general form. The colour goes
// into the label's palette before the font is built from the saved family, weight, slant and size.
void ThoughtsWindow::LoadThoughtDisplaySettings() {
    panelColours_->LoadPanelColour();
    if (humorous_) {
        return;
    }
    const DisplayFont saved = DisplayFontRecords::read(
        settingsFile(services_.folder, SettingsFile::GColor2), kOwnFontName, true, false);
    QPalette palette = thoughtLabel->palette();
    palette.setColor(QPalette::WindowText, saved.colour);
    thoughtLabel->setPalette(palette);
    QFont font = displayFont();
    font.setFamily(saved.name);
    font.setBold(saved.bold);
    font.setItalic(saved.italic);
    font.setPointSizeF(saved.size);
    setDisplayFont(font);
    // The new font changes the label's size hint, so it must be resized and recentred, or it would
    // keep its old size and place.
    CenterThought();
}

// The order mirrors LoadThoughtDisplaySettings: panel colours first, then, in the general form
// only, the font and text colour in one record. A failed write is only reported, and the window
// keeps its settings.
void ThoughtsWindow::SaveThoughtDisplaySettings() {
    panelColours_->SavePanelColour();
    if (humorous_) {
        return;
    }
    const QFont font = displayFont();
    RecordFile file = settingsFile(services_.folder, SettingsFile::GColor2);
    const bool written = DisplayFontRecords::write(
        file, {thoughtLabel->palette().color(QPalette::WindowText), font.family(),
               font.pointSizeF(), font.bold(), font.italic()});
    if (!written) {
        services_.dialogs.message({"The display settings could not be saved in GColor2.Fil: they "
                                   "hold until the window closes.",
                                   "Color Changes", Dialogs::Icon::Information,
                                   Dialogs::Buttons::Ok});
    }
}

void ThoughtsWindow::AskSaveDisplaySettings() {
    const Dialogs::Answer answer = services_.dialogs.message(
        {saveQuestion(), "Color Changes", Dialogs::Icon::Question, Dialogs::Buttons::YesNo});
    // The answer is stored whatever it is, so the caller can tell Yes from No. Settings are saved
    // only on Yes.
    program_.SignalValue = double(answer);
    if (answer == Dialogs::Answer::Yes) {
        SaveThoughtDisplaySettings();
    }
}

void ThoughtsWindow::CopyThoughtToClipboard() {
    // at() throws std::out_of_range when CurrentThought is not a valid index, so a thought must
    // have been chosen first.
    services_.clipboard.putText(thoughts.ThoughtText.at(std::size_t(thoughts.CurrentThought)));
    services_.dialogs.message({"Thought has been copied to the Windows Clipboard.", "Copy Option",
                               Dialogs::Icon::Information, Dialogs::Buttons::Ok});
}
