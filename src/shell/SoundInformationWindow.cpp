/*
 * Runs the dialog in which the answer sounds and the welcome/exit sounds are chosen. The correct
 * and incorrect groups are built alike: None, Beep and Select Sound: options, a list of sound
 * files from the program folder, a test button and a label. SoundGroup bundles a group's controls
 * with the program values it edits, so one routine serves both groups. Choices go into drafts on
 * the program while its saved values stay put, and the welcome choice is written to the program
 * directly. Saving asks for confirmation, copies drafts into the saved values and writes them to
 * records 3, 4 and 6 of SWR2.BMP; every close clears the drafts and flags.
 */
#include "SoundInformationWindow.h"

#include "Announcement.h"
#include "BlankTrimming.h"
#include "Cp1252.h"
#include "DialogPlacement.h"
#include "DialogWindow.h"
#include "FormBackground.h"
#include "OptionGroup.h"
#include "OptionsPopup.h"
#include "SettingsFile.h"
#include "Twips.h"
#include "WindowKeys.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kSoundInformationHelpContext = 1010;
constexpr int kSoundInformationWidth = 7320;
constexpr int kActivatedHeight = 7080;
constexpr DialogPlacement kSoundInformationPlacement{0, 0, 445};
// Marks a group's picked flag once a file was clicked or keyed in its list; the save treats 0 as
// nothing picked.
constexpr int kFilePicked = 88;
// Codes kept in place of a file name: "99" for no sound, "10" for a beep.
constexpr const char* kNoSound = "99";
constexpr const char* kBeep = "10";
constexpr const char* kNoneSelected = "None Selected";

// The controls of one answer group, built alike.
struct GroupControls {
    QGroupBox* frame;
    QFrame* panel;
    OptionGroup* choice;
    std::array<QRadioButton*, 3> options;
    QListWidget* files;
    QPushButton* test;
    QLabel* label;
};

// Builds one group inside parent at the given left edge, all positions in twips: a frame, a sunken
// panel, three stacked options registered with an OptionGroup, the file list, the label and the
// test button.
GroupControls buildGroup(QWidget* parent, int left, const QString& caption,
                         const QStringList& optionCaptions, const QString& filePattern,
                         const QString& testCaption, const QString& folder) {
    GroupControls group{};
    group.frame = new QGroupBox(caption, parent);
    group.frame->setGeometry(Twips::toPixels(left, 120, 3420, 4080));
    group.panel = new QFrame(group.frame);
    group.panel->setGeometry(Twips::toPixels(90, 300, 3240, 3690));
    group.panel->setFrameShape(QFrame::Panel);
    group.panel->setFrameShadow(QFrame::Sunken);
    group.choice = new OptionGroup(group.panel);
    for (int index = 0; index < 3; ++index) {
        QRadioButton* option = new QRadioButton(optionCaptions.at(index), group.panel);
        // Options sit 330 twips apart, with tops at 90, 420 and 750.
        option->setGeometry(Twips::toPixels(120, 90 + index * 330, 2400, 330));
        group.choice->add(option);
        group.options.at(std::size_t(index)) = option;
    }
    group.files = new QListWidget(group.panel);
    group.files->setGeometry(Twips::toPixels(120, 1110, 3000, 1560));
    // The '&' mnemonic marker is dropped, so "Sound When &Correct" gives "Sound When Correct:
    // sound files".
    group.files->setAccessibleName(QString(caption).remove('&') + ": sound files");
    group.files->setToolTip("The sound files (" + filePattern + ") of the program folder");
    // The list holds the folder's plain files matching the pattern, sorted by name regardless of
    // case, read once when the group is built.
    QDir directory(folder, filePattern, QDir::Name | QDir::IgnoreCase, QDir::Files);
    group.files->addItems(directory.entryList());
    group.label = new QLabel(group.panel);
    group.label->setGeometry(Twips::toPixels(120, 2730, 3000, 330));
    group.label->setFrameShape(QFrame::Panel);
    group.label->setFrameShadow(QFrame::Sunken);
    group.test = new QPushButton(testCaption, group.panel);
    group.test->setGeometry(Twips::toPixels(120, 3150, 3000, 420));
    return group;
}

// Gives a group's controls the object names they had in the form designer.
void nameGroupControls(const GroupControls& group, const char* frame, const char* panel,
                       const char* options, const char* files, const char* test,
                       const char* label) {
    group.frame->setObjectName(frame);
    group.panel->setObjectName(panel);
    for (QRadioButton* option : group.options) {
        option->setObjectName(options);
    }
    group.files->setObjectName(files);
    group.test->setObjectName(test);
    group.label->setObjectName(label);
}

QString selectedName(const QListWidget* files) {
    const QList<QListWidgetItem*> selected = files->selectedItems();
    // The first selected item's text, or an empty string when nothing is selected.
    return selected.isEmpty() ? QString() : selected.first()->text();
}

// How the save's question names a sound: a file name is longer than the two codes.
QString describe(const QString& code) {
    if (code == kBeep) {
        return "Beep";
    }
    if (code == kNoSound) {
        return "None";
    }
    // Any other value shows only when longer than three characters: "a.wav" shows as is, while an
    // empty or short value gives an empty string.
    return code.size() > 3 ? code : QString();
}

bool isMouseRelease(const QEvent* event, Qt::MouseButton button) {
    return event->type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent*>(event)->button() == button;
}

} // namespace

// activation_ is handed Form_Activate, which showEvent queues through queueOnFirstShow.
SoundInformationWindow::SoundInformationWindow(Services& services)
    : services_(services), program_(services.program),
      activation_(this, [this] { Form_Activate(); }) {
    setObjectName("Form2");
    setWindowTitle("Sound Information");
    makeDialogWindow(*this);
    setCentralWidget(new QWidget(this));

    outerFrame = new QFrame(centralWidget());
    outerFrame->setObjectName("Frame1");
    outerFrame->setGeometry(Twips::toPixels(60, 60, 7200, 6000));
    outerFrame->setFrameShape(QFrame::Box);
    // The groups come before the buttons and the menus because attachOptionsPopup reaches their
    // controls. LoadSoundDialog comes last because it selects options and colours panels that must
    // exist by then.
    buildSoundGroups();
    buildWelcomeGroup();
    new WindowKeys(*this); // Enter presses the focused button
    saveAndExitButton = new QPushButton("Save &New Settings && Exit", outerFrame);
    saveAndExitButton->setObjectName("Command1");
    saveAndExitButton->setGeometry(Twips::toPixels(120, 5400, 3420, 480));
    exitWithoutSavingButton = new QPushButton("E&xit Without Saving", outerFrame);
    exitWithoutSavingButton->setObjectName("Command2");
    exitWithoutSavingButton->setGeometry(Twips::toPixels(3660, 5400, 3420, 480));
    connect(saveAndExitButton, &QPushButton::clicked, this,
            &SoundInformationWindow::SaveSoundSettings);
    connect(exitWithoutSavingButton, &QPushButton::clicked, this,
            &SoundInformationWindow::DiscardSoundSettings);
    buildMenus();
    attachOptionsPopup();

    resize(Twips::toPixels(kSoundInformationWidth, kActivatedHeight));
    LoadSoundDialog();
}

void SoundInformationWindow::buildSoundGroups() {
    const QString folder = services_.folder.path();
    GroupControls correct =
        buildGroup(outerFrame, 120, "Sound When &Correct", {"None", "Beep", "Select Sound:"},
                   "*.wav", "&Test Sound", folder);
    correctFrame = correct.frame;
    correctPanel = correct.panel;
    correctChoice_ = correct.choice;
    correctOptions = correct.options;
    correctFiles = correct.files;
    testCorrectButton = correct.test;
    correctFileLabel = correct.label;
    GroupControls incorrect =
        buildGroup(outerFrame, 3660, "Sound When &Incorrect", {"None ", "Beep", "Select Sound:"},
                   "*.waw", "Test &Sound", folder);
    incorrectFrame = incorrect.frame;
    incorrectPanel = incorrect.panel;
    incorrectChoice_ = incorrect.choice;
    incorrectOptions = incorrect.options;
    incorrectFiles = incorrect.files;
    testIncorrectButton = incorrect.test;
    incorrectFileLabel = incorrect.label;
    nameGroupControls(correct, "Frame3D1", "Panel3D1", "Option3D1", "File1", "Command3", "Label3");
    nameGroupControls(incorrect, "Frame3D2", "Panel3D2", "Option3D2", "File2", "Command4",
                      "Label1");

    connect(correctChoice_, &OptionGroup::clicked, this,
            &SoundInformationWindow::SetCorrectSoundOption);
    connect(incorrectChoice_, &OptionGroup::clicked, this,
            &SoundInformationWindow::SetIncorrectSoundOption);
    // Each change of a list's selection rewrites its draft at once, so the draft follows the
    // selection, arrow keys included.
    connect(correctFiles, &QListWidget::itemSelectionChanged, this,
            [this] { program_.CorrectSoundDraft = selectedName(correctFiles); });
    connect(incorrectFiles, &QListWidget::itemSelectionChanged, this,
            [this] { program_.IncorrectSoundDraft = selectedName(incorrectFiles); });
    // The filter watches the list for focus and key events and its viewport for mouse events,
    // which Qt delivers to a scroll area's viewport.
    for (QListWidget* files : {correctFiles, incorrectFiles}) {
        files->installEventFilter(this);
        files->viewport()->installEventFilter(this);
    }
    connect(testCorrectButton, &QPushButton::clicked, this,
            [this] { program_.PlayCorrectSound(); });
    connect(testIncorrectButton, &QPushButton::clicked, this,
            [this] { program_.PlayIncorrectSound(); });
}

void SoundInformationWindow::buildWelcomeGroup() {
    welcomeFrame = new QGroupBox("&Welcome/Exit Program Sounds", outerFrame);
    welcomeFrame->setObjectName("SSFrame1");
    welcomeFrame->setGeometry(Twips::toPixels(120, 4290, 6960, 900));
    welcomePanel = new QFrame(welcomeFrame);
    welcomePanel->setObjectName("SSPanel1");
    welcomePanel->setGeometry(Twips::toPixels(90, 300, 6780, 510));
    welcomePanel->setFrameShape(QFrame::Panel);
    welcomePanel->setFrameShadow(QFrame::Sunken);
    // A right click here shows no menu, not even the group's.
    welcomePanel->setAttribute(Qt::WA_NoMousePropagation);
    welcomeChoice_ = new OptionGroup(welcomePanel);
    const QStringList captions = {"On", "Off"};
    for (int index = 0; index < 2; ++index) {
        QRadioButton* option = new QRadioButton(captions.at(index), welcomePanel);
        option->setObjectName("SSOption1");
        // On sits at 1500 twips, Off at 3900.
        option->setGeometry(Twips::toPixels(1500 + index * 2400, 90, 1200, 330));
        welcomeChoice_->add(option);
        welcomeOptions.at(std::size_t(index)) = option;
    }
    connect(welcomeChoice_, &OptionGroup::clicked, this, &SoundInformationWindow::SetWelcomeOption);
}

void SoundInformationWindow::buildMenus() {
    optionsMenu = menuBar()->addMenu("&Options");
    optionsMenu->setObjectName("mO");
    // The menu items call the same slots as the two buttons.
    saveAndExitAction = optionsMenu->addAction("Save &New Settings && Exit", this,
                                               &SoundInformationWindow::SaveSoundSettings);
    saveAndExitAction->setObjectName("mOSE");
    exitWithoutSavingAction = optionsMenu->addAction("E&xit Without Saving", this,
                                                     &SoundInformationWindow::DiscardSoundSettings);
    exitWithoutSavingAction->setObjectName("mOE");
    helpAction = menuBar()->addAction(
        "&Help", this, [this] { services_.help.showTopic(kSoundInformationHelpContext); });
    helpAction->setObjectName("mH");
}

void SoundInformationWindow::attachOptionsPopup() {
    auto* popup = new OptionsPopup(optionsMenu, this);
    // Right-clicking any of these controls, list viewports included, shows the Options menu; the
    // welcome panel and its options are left out.
    for (QWidget* control : std::initializer_list<QWidget*>{
             this, centralWidget(), outerFrame, correctFrame, incorrectFrame, welcomeFrame,
             correctPanel, incorrectPanel, incorrectFileLabel, correctFileLabel, saveAndExitButton,
             exitWithoutSavingButton, testCorrectButton, testIncorrectButton,
             correctFiles->viewport(), incorrectFiles->viewport()}) {
        popup->attach(control);
    }
    for (QRadioButton* option : correctOptions) {
        popup->attach(option);
    }
    for (QRadioButton* option : incorrectOptions) {
        popup->attach(option);
    }
}

SoundInformationWindow::SoundGroup SoundInformationWindow::correctGroup() {
    // Bundles the correct group's controls with the program values it edits (saved sound, draft,
    // picked flag, file option), record 3 of SWR2, and a flag making the label say "None Selected"
    // when Select Sound: is taken over a saved code.
    return {correctChoice_,
            correctOptions,
            correctFiles,
            testCorrectButton,
            correctFileLabel,
            program_.CorrectSound,
            program_.CorrectSoundDraft,
            program_.CorrectSoundTest,
            CorrectFileOption,
            3,
            true};
}

SoundInformationWindow::SoundGroup SoundInformationWindow::incorrectGroup() {
    // The incorrect group keeps record 4. With its last flag false, it leaves its label as it is
    // when Select Sound: is taken over a saved code.
    return {incorrectChoice_,
            incorrectOptions,
            incorrectFiles,
            testIncorrectButton,
            incorrectFileLabel,
            program_.IncorrectSound,
            program_.IncorrectSoundDraft,
            program_.SharedState,
            IncorrectFileOption,
            4,
            false};
}

void SoundInformationWindow::LoadSoundDialog() {
    // Drafts start as the saved sounds and every flag at 0; the welcome value is kept so that
    // leaving without saving can restore it.
    kSoundInformationPlacement.place(*this, services_);
    program_.CorrectSoundDraft = program_.CorrectSound;
    program_.IncorrectSoundDraft = program_.IncorrectSound;
    CorrectFileOption = 0;
    IncorrectFileOption = 0;
    program_.CorrectSoundTest = 0;
    program_.SharedState = 0;
    WelcomeSoundsAtOpen = program_.WelcomeSounds;

    for (const SoundGroup& group : {correctGroup(), incorrectGroup()}) {
        // A saved "99" selects None, "10" selects Beep, and any other value, an empty one
        // included, selects Select Sound:.
        group.choice->select(group.saved == kNoSound ? 0 : group.saved == kBeep ? 1 : 2);
    }
    // Only "Yes", after trimmedLeft, selects On; anything else selects Off.
    welcomeChoice_->select(trimmedLeft(program_.WelcomeSounds) == "Yes" ? 0 : 1);

    for (QFrame* panel : {correctPanel, incorrectPanel, welcomePanel}) {
        // The sunken panels take the outer frame's window colour.
        FormBackground::applyColour(*panel, outerFrame->palette().color(QPalette::Window));
    }
}

void SoundInformationWindow::Form_Activate() {
    // Keeps the width and sets the height back to the activated height.
    resize(width(), Twips::toPixels(kActivatedHeight));
    program_.NormalPointer();
}

void SoundInformationWindow::SetCorrectSoundOption(int index) {
    setSoundOption(correctGroup(), index);
}

void SoundInformationWindow::SetIncorrectSoundOption(int index) {
    setSoundOption(incorrectGroup(), index);
}

void SoundInformationWindow::setSoundOption(const SoundGroup& group, int index) {
    // None and Beep write their code into the draft; Select Sound: leaves the draft as the list or
    // the load left it.
    const bool fromList = index == 2;
    if (index == 0) {
        group.draft = kNoSound;
    } else if (index == 1) {
        group.draft = kBeep;
    }
    // The list and test button are usable only under Select Sound:, where fileOption is 1, which
    // the save checks before reading the list again.
    group.fileOption = fromList ? 1 : 0;
    group.files->setEnabled(fromList);
    group.test->setEnabled(fromList);
    // The label shows "None Selected" for None or Beep. Under Select Sound: it shows the saved
    // name when that is a file; otherwise the correct group shows "None Selected" and the
    // incorrect group keeps its text.
    if (!fromList) {
        showChosenSound(group, kNoneSelected);
    } else if (group.saved != kBeep && group.saved != kNoSound) {
        showChosenSound(group, group.saved);
    } else if (group.labelSaysNoneSelected) {
        showChosenSound(group, kNoneSelected);
    }
}

void SoundInformationWindow::showChosenSound(const SoundGroup& group, const QString& sound) {
    // An unchanged text returns early, so nothing is announced twice.
    if (group.label->text() == sound) {
        return;
    }
    group.label->setText(sound);
    // The focus stays on the option or the list: the sound now chosen is told, but where the
    // list that has the focus reads it as its item.
    if (QApplication::focusWidget() != group.files) {
        Announcement::announce(*group.label, sound);
    }
}

void SoundInformationWindow::SetWelcomeOption(int index) {
    // Written to the program at once rather than to a draft, which is why DiscardSoundSettings
    // restores it.
    program_.WelcomeSounds = index == 0 ? "Yes" : "No";
}

void SoundInformationWindow::pickFile(const SoundGroup& group) {
    // Called after a click or key release in the list, when the draft already holds the selection;
    // the label then shows it.
    group.picked = kFilePicked;
    showChosenSound(group, group.draft);
}

void SoundInformationWindow::SaveSoundSettings() {
    const SoundGroup groups[] = {correctGroup(), incorrectGroup()};
    for (const SoundGroup& group : groups) {
        // "Select Sound:" with no file picked, or with the list entered but nothing selected in
        // it, keeps the saved sound.
        if (group.options.at(2)->isChecked() &&
            (group.picked == 0 || selectedName(group.files).isEmpty())) {
            // For example, Select Sound: left checked with no click, over a saved "10", keeps the
            // draft at "10", and the question describes it as Beep.
            group.draft = group.saved;
        }
        // Nothing chosen and nothing saved mean no sound; an empty saved value (a new program
        // folder) must not discard what was chosen now.
        if (group.draft.isEmpty()) {
            group.draft = kNoSound;
            group.fileOption = 0;
        }
        // An empty saved value becomes "99" as well, so the comparison with the draft after the
        // question never meets an empty saved sound.
        if (group.saved.isEmpty()) {
            group.saved = kNoSound;
        }
    }
    // Each chosen sound plays, then the welcome sound when it is on, all before the question, so
    // what will be saved is heard first.
    if (program_.CorrectSoundDraft != kNoSound) {
        program_.PlayCorrectSound();
    }
    if (program_.IncorrectSoundDraft != kNoSound) {
        program_.PlayIncorrectSound();
    }
    QString welcome = "Off";
    if (program_.WelcomeSounds == "Yes") {
        welcome = "On";
        program_.PlayWelcomeSound();
    }
    // The message separates its lines with carriage returns; describe turns the two codes into
    // Beep or None.
    const Dialogs::Answer answer = services_.dialogs.message(
        {"Sound Settings are:\rIf  Correct: " + describe(program_.CorrectSoundDraft) +
             "\rIf Incorrect: " + describe(program_.IncorrectSoundDraft) +
             "\rWelcome/Exit Sounds: " + welcome + "\r\rSave Settings?",
         "Sound Settings", Dialogs::Icon::Question, Dialogs::Buttons::YesNo});
    // Any answer but Yes returns and leaves the window open, with the drafts as normalised above.
    if (answer != Dialogs::Answer::Yes) {
        return;
    }
    for (const SoundGroup& group : groups) {
        // When the draft differs from the saved sound and Select Sound: was in effect, the name is
        // read again from the list selection, which may be empty.
        if (group.draft != group.saved && group.fileOption == 1) {
            group.draft = selectedName(group.files);
        }
        group.saved = group.draft;
    }
    // The records are written before close, whose closeEvent clears the drafts.
    writeSoundRecords();
    close();
}

void SoundInformationWindow::writeSoundRecords() {
    // Each group's sound goes to its own record, 3 or 4, and the welcome value to record 6; every
    // problem is gathered into one message at the end.
    RecordFile file = settingsFile(services_.folder, SettingsFile::SWR2);
    QStringList problems;
    bool failed = false;
    for (const SoundGroup& group : {correctGroup(), incorrectGroup()}) {
        // A name the file cannot hold would come back as another file's name: the record keeps
        // its old sound.
        if (const QStringList unkept = Cp1252::unencodable(group.saved); !unkept.isEmpty()) {
            problems.append("The sound file name \"" + group.saved +
                            "\" cannot be remembered after the program ends: it has characters "
                            "that cannot be kept (" +
                            unkept.join(' ') + "). It plays until then.");
            continue;
        }
        const RecordFile::WriteResult result = file.writeText(group.record, group.saved);
        if (result == RecordFile::WriteResult::TooLong) {
            // The limit given is the record length less two: with SWR2's 20-byte records, 18
            // characters.
            problems.append("The sound file name \"" + group.saved +
                            "\" is too long to be remembered after the program ends: at most " +
                            QString::number(file.recordLength() - 2) +
                            " characters can be kept. It plays until then.");
        }
        // A name that is too long is reported on its own and does not count as a failed write.
        failed = failed || result == RecordFile::WriteResult::Failed;
    }
    // The welcome write stands left of ||, so it runs even after an earlier failure.
    failed = file.writeText(6, program_.WelcomeSounds) == RecordFile::WriteResult::Failed || failed;
    if (failed) {
        problems.append("The sound settings could not be saved in SWR2.BMP: they hold until the "
                        "program ends.");
    }
    if (!problems.isEmpty()) {
        services_.dialogs.message({problems.join('\r'), "Sound Settings",
                                   Dialogs::Icon::Information, Dialogs::Buttons::Ok});
    }
}

void SoundInformationWindow::DiscardSoundSettings() {
    // Only the welcome value needs restoring: the sounds changed only their drafts, which
    // closeEvent clears.
    program_.WelcomeSounds = WelcomeSoundsAtOpen;
    close();
}

bool SoundInformationWindow::eventFilter(QObject* watched, QEvent* event) {
    // Both groups are checked against every event. Every event still reaches
    // QMainWindow::eventFilter, except a right press on a list viewport.
    for (const SoundGroup& group : {correctGroup(), incorrectGroup()}) {
        if (watched == group.files && event->type() == QEvent::FocusIn) {
            // On gaining focus, the list's selected file is announced.
            tellChosenFile(*group.files);
        } else if (watched == group.files && event->type() == QEvent::KeyRelease) {
            // A key release, arrow keys included, takes the selection as the draft and counts as a
            // pick.
            group.draft = selectedName(group.files);
            pickFile(group);
        } else if (watched == group.files->viewport()) {
            // A left release picks the file whose selection itemSelectionChanged has already
            // stored in the draft.
            if (isMouseRelease(event, Qt::LeftButton)) {
                pickFile(group);
            } else if (event->type() == QEvent::MouseButtonPress &&
                       static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
                return true; // a right click brings up the menu and leaves the selection alone
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void SoundInformationWindow::tellChosenFile(QListWidget& files) {
    // Qt tells of the list and its size only: the file chosen in it is told as the item the
    // keyboard is on, as an arrow key tells it; queued, after Qt tells of the list.
    QMetaObject::invokeMethod(
        &files,
        [&files] {
            // The list is the call's context, so Qt drops the queued call if the list is destroyed
            // first. The state is read again here because accessibility may be off, nothing
            // selected, or the focus gone by the time the call runs.
            const QList<QListWidgetItem*> selected = files.selectedItems();
            if (!QAccessible::isActive() || selected.isEmpty() || !files.hasFocus()) {
                return;
            }
            QAccessibleEvent reached(&files, QAccessible::Focus);
            // The child is the selected row, so assistive tools name that file.
            reached.setChild(files.row(selected.first()));
            QAccessible::updateAccessibility(&reached);
        },
        Qt::QueuedConnection);
}

void SoundInformationWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The base class handles the show first; Form_Activate is then queued through
    // queueOnFirstShow.
    activation_.queueOnFirstShow();
}

void SoundInformationWindow::closeEvent(QCloseEvent* event) {
    // Every close, by either button or the window frame, clears the drafts, file options and
    // picked flags.
    program_.CorrectSoundDraft.clear();
    program_.IncorrectSoundDraft.clear();
    CorrectFileOption = 0;
    IncorrectFileOption = 0;
    program_.CorrectSoundTest = 0;
    program_.SharedState = 0;
    QMainWindow::closeEvent(event);
}
