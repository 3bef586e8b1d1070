#pragma once

#include <QPageLayout>
#include <QSizeF>
#include <QString>

// A page sent by its size, as a custom paper, not by a paper's name: the paper upright, as
// printers take their papers and their custom sizes, turned for a page wider than tall.
struct CustomPaper {
    QPageLayout layout;
    // The print system's name of the paper: its sides upright, then the unit, none for points
    // ("Custom.148x200mm", "Custom.7.5x10in").
    QString name;
};

// The custom paper of a page of the size lying, as it lies, in sizeUnit (points, millimetres or
// inches), with margins in marginUnit.
CustomPaper customPaper(const QSizeF& lying, QPageSize::Unit sizeUnit, const QMarginsF& margins,
                        QPageLayout::Unit marginUnit);
