#pragma once

#include "ButtonFrameStyle.h"

#include <QApplication>
#include <QStyle>

// The program's own style, installed as the program installs it, for as long as this lives; the
// style before it comes back after.
class ProgramStyle {
public:
    ProgramStyle() : before_(QApplication::style()->name()) { ButtonFrameStyle::install(); }
    ~ProgramStyle() { QApplication::setStyle(before_); }
    ProgramStyle(const ProgramStyle&) = delete;
    ProgramStyle& operator=(const ProgramStyle&) = delete;

private:
    QString before_;
};
