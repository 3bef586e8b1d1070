/*
 * Builds the About dialog from twip positions: a stretched background picture, a raised panel with
 * the product lines and a web site link, and an OK button and options area that both pop up a
 * one-item menu. The constructor ends with Form_Load; Form_Activate runs later through
 * activation_, which showEvent queues. An event filter on OK and on the link gives F9 the hidden
 * credits and a left click the web site.
 */
#include "AboutBox.h"

#include "DialogPlacement.h"
#include "DialogWindow.h"
#include "DisplayText.h"
#include "ElasticResizer.h"
#include "OptionsPopup.h"
#include "PanelColours.h"
#include "Twips.h"
#include "WebSite.h"
#include "WindowKeys.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>

namespace {

// Design size in twips, used both for the background label and for the box's first size.
constexpr int kAboutBoxWidth = 5040;
constexpr int kAboutBoxHeight = 4230;
constexpr DialogPlacement kAboutBoxPlacement{0.42, 0.47, 100};

// Lines are separated by carriage returns and go through DisplayText::lines before the label shows
// them.
constexpr const char* kProductLines = "Korvane\rVersion 4.5\r\r"
                                      "Korvane Family Software\r"
                                      "Contact: help@korvane.example";

constexpr const char* kCredits =
    "Korvane was made by Korvane Family Software for families who like to learn and play "
    "together.\r\r"
    "Thank you to the families who tested every activity at their kitchen tables, to the "
    "grandparents who checked the quotes and the words, and to the children who found the "
    "hardest puzzles first.";

// Without autoFillBackground a child widget does not paint its palette's Window colour, so both
// steps are needed.
void setColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

AboutBox::AboutBox(Services& services)
    : services_(services), activation_(this, [this] { Form_Activate(); }) {
    setObjectName("About1");
    setWindowTitle("About Korvane");
    makeDialogWindow(*this);

    // Covers the whole design area and stretches its picture to fit; the resizer is given it as
    // the backdrop.
    backgroundPicture = new QLabel(this);
    backgroundPicture->setObjectName("Image2");
    backgroundPicture->setGeometry(Twips::toPixels(0, 0, kAboutBoxWidth, kAboutBoxHeight));
    backgroundPicture->setScaledContents(true);
    // Never shown: it holds systemDefaultColour in its palette, and Form_Load reads that colour
    // back to paint the box.
    systemColourSample = new QLabel(this);
    systemColourSample->setObjectName("Label2");
    systemColourSample->hide();
    setColour(systemColourSample, systemDefaultColour());

    productPanel = new QFrame(this);
    productPanel->setObjectName("SSPanel1");
    productPanel->setGeometry(Twips::toPixels(360, 240, 4320, 2760));
    productPanel->setFrameShape(QFrame::Panel);
    productPanel->setFrameShadow(QFrame::Raised);
    productPanel->setAutoFillBackground(true);
    productLabel = new QLabel(productPanel);
    productLabel->setObjectName("Label1");
    productLabel->setGeometry(Twips::toPixels(180, 120, 3960, 1800));
    productLabel->setAlignment(Qt::AlignCenter);
    productLabel->setWordWrap(true);
    webSiteCaption = new QLabel("Web Site:", productPanel);
    webSiteCaption->setObjectName("Label4");
    webSiteCaption->setGeometry(Twips::toPixels(180, 2160, 1080, 300));
    webSiteLink = new QLabel(WebSite::kHost, productPanel);
    webSiteLink->setObjectName("Label5");
    webSiteLink->setGeometry(Twips::toPixels(1260, 2160, 2880, 300));
    webSiteLink->setAccessibleName(WebSite::kHost);
    webSiteLink->setToolTip("Visit the web site");
    webSiteLink->setCursor(Qt::PointingHandCursor);
    QPalette linkPalette = webSiteLink->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    webSiteLink->setPalette(linkPalette);
    webSiteLink->installEventFilter(this);

    new WindowKeys(*this); // Enter presses the focused button
    okButton = new QPushButton("OK", this);
    okButton->setObjectName("Command1");
    okButton->setGeometry(Twips::toPixels(1920, 3240, 1200, 420));
    // Key presses go to the focused widget, so F9 reaches the filter only while OK has the focus.
    okButton->installEventFilter(this);
    connect(okButton, &QPushButton::clicked, this, &QWidget::close);
    optionsArea = new QLabel(this);
    optionsArea->setObjectName("Label3");
    optionsArea->setGeometry(Twips::toPixels(3360, 3240, 1320, 420));
    optionsArea->setAccessibleName("Options");
    optionsArea->setToolTip("Right-click for options");

    // Its single item closes the box like OK; the popup is attached to both the OK button and the
    // options area.
    optionsMenu = new QMenu("Opt", this);
    optionsMenu->setObjectName("mO");
    okAction = optionsMenu->addAction("OK", this, &QWidget::close);
    okAction->setObjectName("mOOK");
    auto* popup = new OptionsPopup(optionsMenu, this);
    popup->attach(okButton);
    popup->attach(optionsArea);

    // Sized to the design before the resizer is made, so the resizer starts from the designed
    // proportions.
    resize(Twips::toPixels(kAboutBoxWidth, kAboutBoxHeight));
    resizer = new ElasticResizer(*this);
    resizer->setObjectName("vsElasticLight1");
    resizer->setBackdrop(*backgroundPicture);
    Form_Load();
}

void AboutBox::Form_Load() {
    // The resizer stays off when ScreenMode is 9.
    resizer->setEnabled(services_.program.ScreenMode != 9);
    kAboutBoxPlacement.place(*this, services_);
    productLabel->setText(DisplayText::lines(kProductLines));
    setColour(this, systemColourSample->palette().color(QPalette::Window));
    showPicture();
}

// A Background holding the string "WP3" loads WP3.jpg; a non-string value, or a string not
// starting with "WP" (case-sensitive), loads WP2.jpg. A missing or unreadable file gives a null
// pixmap, and the label is hidden.
void AboutBox::showPicture() {
    const auto* stem = std::get_if<QString>(&services_.program.Background);
    const QString name = stem != nullptr && stem->left(2) == "WP" ? *stem + ".jpg" : "WP2.jpg";
    const QPixmap picture(services_.folder.file(name));
    // Without its picture the box shows its own colour.
    backgroundPicture->setPixmap(picture);
    backgroundPicture->setVisible(!picture.isNull());
}

void AboutBox::Form_Activate() {
    // Sized again; the box has not moved since its load.
    kAboutBoxPlacement.place(*this, services_);
    services_.program.NormalPointer();
}

// input returns no value when cancelled; the entry is upper-cased before the comparison, and any
// other code shows nothing.
void AboutBox::HiddenCreditsBox() {
    const std::optional<QString> code = services_.dialogs.input("Enter Code Now", "Code Box", "");
    if (code.has_value() && code->toUpper() == kAccessCode) {
        services_.dialogs.message(
            {kCredits, "Software Information", Dialogs::Icon::Information, Dialogs::Buttons::Ok});
    }
}

// F9 on OK is consumed, so the button never sees it. The link opens only when the release falls
// inside the label, so dragging off first cancels it; all else goes to the base filter.
bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == okButton && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F9) {
        HiddenCreditsBox();
        return true;
    }
    if (watched == webSiteLink && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            webSiteLink->rect().contains(mouse->position().toPoint())) {
            services_.web.open(WebSite::kHost);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AboutBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    activation_.queueOnFirstShow();
}
