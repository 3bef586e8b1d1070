// The date window's controls, placed as designed (twips, relative to their containers), its
// Options menu and its side toolbar.
#include "DateWindow.h"

#include "CalendarTitle.h"
#include "DateNames.h"
#include "DesignedPlace.h"
#include "DropDownBox.h"
#include "DropDownList.h"
#include "MonthView.h"
#include "Panel3D.h"
#include "PrintPicture.h"
#include "SideToolbarPictures.h"
#include "Twips.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

DropDownList* dropDownList(QWidget* parent, const char* designName, const QString& name, int left,
                           int top, int width) {
    auto* list = new DropDownList(parent);
    list->setObjectName(designName);
    list->setAccessibleName(name);
    // Only the top-left of the first rectangle is used, since its height is 0. The width is
    // converted on its own, and the height is the list's size hint, so the font in effect decides
    // it.
    list->setGeometry(QRect(Twips::toPixels(left, top, width, 0).topLeft(),
                            QSize(Twips::toPixels(width), list->sizeHint().height())));
    return list;
}

// A box laid over the edit part of its list, the list's drop-down button left free.
QLineEdit* boxOver(DropDownList* list, const char* designName, const QString& name, int width,
                   bool readOnly) {
    // The box is a sibling in the list's container, so list->pos() places it over the list in the
    // same coordinates. raise() keeps it above the list.
    auto* box = new DropDownBox(*list);
    box->setObjectName(designName);
    box->setAccessibleName(name);
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(readOnly);
    // The box is narrower than its list, leaving the drop-down button uncovered. For example, the
    // month list is 1500 twips and its box 1275, so 225 twips of button stay free; the day and
    // year lists each keep 270.
    box->setGeometry(QRect(list->pos(), QSize(Twips::toPixels(width), list->height())));
    box->raise();
    // Connects the box's typing to the list and installs the key and focus filter, so it must
    // follow the box's creation.
    list->setBox(box);
    return box;
}

} // namespace

void DateWindow::buildControls() {
    useDialogFont(*centralWidget());

    mainPanelFrame = place(new Panel3D(centralWidget()), 0, 0, 9825, 7200);
    mainPanelFrame->setObjectName("Panel3D1");
    mainPanelFrame->hide();
    colourArea = place(new QLabel(mainPanelFrame), 60, 60, 9705, 7080);
    colourArea->setObjectName("Label2");
    colourArea->setAutoFillBackground(true);

    calendarPanel = place(new Panel3D(mainPanelFrame), 3060, 756, 3750, 3250);
    {
        // The CalendarSetUp object lives until the block ends, spanning every setting of the month
        // view below.
        const CalendarSetUp quietly;
        monthView = place(new QCalendarWidget(calendarPanel), 0, 0, 2730, 2370);
        calendarPanel->setObjectName("SSPanel1");
        monthView->setObjectName("MonthView1");
        monthView->setAccessibleName("Month view");
        // The month view can page past the year list's last year; ShowDateFields then sets the
        // year box, and CheckTypedYear brings such a year back to the last one.
        monthView->setDateRange(QDate(1753, 1, 1), QDate(9999, 12, 31));
        monthView->setFirstDayOfWeek(Qt::Sunday);
        monthView->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // Fixes month and weekday names to US English whatever the system locale.
        monthView->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        colourReadably(*monthView);
        titleInCalendarFont(*monthView);
    }

    buildFields();

    weekdayPanel = place(new Panel3D(mainPanelFrame), 3250, 4827, 3375, 901);
    weekdayPanel->setObjectName("SSPanel3");
    weekday = new QLabel(weekdayPanel);
    weekday->setObjectName("Label3");
    // The geometry is taken once from the panel's current contents and is not followed on later
    // resizes.
    weekday->setGeometry(weekdayPanel->contentsRect());
    weekday->setAlignment(Qt::AlignCenter);
    weekday->setAccessibleDescription("Weekday");
    QFont weekdayFont("Times New Roman");
    weekdayFont.setPointSizeF(27.75);
    weekday->setFont(weekdayFont);
    // Laid out for the longest day name, before the captions are fitted to the fonts here.
    weekday->setText("Wednesday");

    printButton = place(new QPushButton("&Print", mainPanelFrame), 2945, 6147, 1575, 402);
    exitButton = place(new QPushButton("E&xit", mainPanelFrame), 5390, 6147, 1575, 402);
    printButton->setObjectName("Command2");
    exitButton->setObjectName("Command1");

    // The lists themselves are left out: they take no focus, and their boxes lie over them.
    for (QWidget* control : std::initializer_list<QWidget*>{
             backgroundPicture, mainPanelFrame, colourArea, calendarPanel, fieldsPanel,
             weekdayPanel, weekday, monthBox, dayBox, yearBox, monthView, exitButton,
             printButton}) {
        attachOptionsPopup(control);
    }
}

// The lists stand 100 twips apart in the 3375-twip panel: 60+1500 reaches 1660, 1660+660 reaches
// 2320 and then 2420, and 2420+885 ends at 3305, leaving 70.
void DateWindow::buildFields() {
    // The month list is wide enough for "September" beside its button.
    fieldsPanel = place(new Panel3D(mainPanelFrame), 3250, 4109, 3375, 483);
    fieldsPanel->setObjectName("SSPanel2");
    monthList = dropDownList(fieldsPanel, "Combo1", "Month list", 60, 64, 1500);
    for (int month = 1; month <= 12; ++month) {
        monthList->addItem(DateNames::monthName(month));
    }
    dayList = dropDownList(fieldsPanel, "Combo2", "Day list", 1660, 64, 660);
    for (int day = 1; day <= 31; ++day) {
        dayList->addItem(QString::number(day));
    }
    // The year list stays empty here; Form_Load fills it with every year from the first to the
    // last.
    yearList = dropDownList(fieldsPanel, "Combo3", "Year list", 2420, 64, 885);
    // Each box is made after its list is placed, because it copies the list's position and height.
    monthBox = boxOver(monthList, "Text1", "Month", 1275, true);
    dayBox = boxOver(dayList, "Text2", "Day", 390, true);
    yearBox = boxOver(yearList, "Text3", "Year", 615, false);
    // Four characters is also the length at which CheckTypedYear acts on a typed year.
    yearBox->setMaxLength(4);
}

void DateWindow::buildMenus() {
    // Panel Color and Exit get their handlers here; Print is wired in connectHandlers.
    panelColourAction =
        optionsMenu->addAction("Panel C&olor", this, &DateWindow::ChoosePanelColour);
    optionsMenu->addSeparator();
    printAction = optionsMenu->addAction("&Print");
    optionsMenu->addSeparator();
    exitAction = optionsMenu->addAction("E&xit", this, &DateWindow::ExitCommand);
    panelColourAction->setObjectName("mOColor");
    printAction->setObjectName("mOPrint");
    exitAction->setObjectName("mOExit");
}

void DateWindow::buildSideToolbar() {
    fillSideToolbar({{sideToolbarPicture(SidePicture::PanelColor), "Panel Color",
                      [this] { ChoosePanelColour(); }},
                     // Print is connected with the print commands.
                     {printPicture(), "Print"},
                     {sideToolbarPicture(SidePicture::Help), "Help", [this] { ShowHelpTopic(); }},
                     {sideToolbarPicture(SidePicture::Exit), "Exit", [this] { ExitCommand(); }}});
}
