#include "health/dentalforms/odontogram/ChartTools.h"

#include "health/dentalforms/odontogram/Odontogram.h"
#include "health/dentalforms/odontogram/OdontogramModel.h"
#include "health/dentalforms/odontogram/OdontogramPanel.h"
#include "health/dentalforms/odontogram/ToothPainter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>

namespace {

// A tool's sample: its mark on a tooth (a set on every surface, the retraction on both gums,
// the reconstruction's strokes); none for a procedure of the whole mouth.
QIcon glyph(const char* AField, int ACode)
{
    if (!AField) {
        if (ACode != 26)
            return QIcon();
        QImage picture = ToothPainter::basePicture();
        ToothPainter(picture).strokes(1 | 2 | 4 | 8 | 16, QColor(0, 0, 255));
        return QIcon(QPixmap::fromImage(picture));
    }
    const int sample = std::strcmp(AField, "Retraccion") == 0 ? 2 | 8
                       : OdontogramModel::isRegionSet(ACode) ? 1 | 2 | 4 | 8 | 16
                                                             : 1;
    QImage picture;
    ToothPainter::drawTooth(picture, [&](const char* f) { return std::strcmp(f, AField) == 0 ? sample : 0; });
    return QIcon(QPixmap::fromImage(picture));
}

} // namespace

ConditionLegend::ConditionLegend(QWidget* AParent)
    : ConditionLegend(AParent, QStringLiteral("Referencia Odontograma"), OdontogramModel::consultationTools(), 2)
{
}

ConditionLegend::ConditionLegend(QWidget* AParent, const QString& ATitle, std::span<const OdontogramModel::Tool> tools,
                                 int AColumns)
    : QGroupBox(ATitle, AParent)
{
    setObjectName(QStringLiteral("gbOpciones"));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    const int perColumn = (int(tools.size()) + AColumns - 1) / AColumns;
    for (int i = 0; i < int(tools.size()); ++i) {
        const OdontogramModel::Tool& t = tools[i];
        auto* b = new QToolButton(this);
        b->setObjectName(t.button ? QString::fromLatin1(t.button) : QStringLiteral("bt") + QString::fromLatin1(t.field));
        b->setText(QString::fromUtf8(t.caption));
        b->setProperty("tag", t.code);
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setIcon(glyph(t.field, t.code));
        b->setIconSize(QSize(17, 28));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(b, &QToolButton::clicked, this, [this, b] {
            // One group, all of which may be up.
            for (QToolButton* other : findChildren<QToolButton*>())
                if (other != b)
                    other->setChecked(false);
            if (OnToolClick)
                OnToolClick(b);
        });
        grid->addWidget(b, i % perColumn, i / perColumn);
    }
}

QToolButton* ConditionLegend::button(int ACode) const
{
    for (QToolButton* b : findChildren<QToolButton*>())
        if (b->property("tag").toInt() == ACode)
            return b;
    return nullptr;
}

void ConditionLegend::release()
{
    for (QToolButton* b : findChildren<QToolButton*>())
        b->setChecked(false);
}

QuadrantFrame::QuadrantFrame(ChartPanel* AChart, QWidget* AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("pnOdontograma"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // The quadrants at the left and at the right of the image rows 1, 3, 5 and 7.
    const int left[] = {1, 5, 8, 4};
    const int right[] = {2, 6, 7, 3};
    auto column = [this](const int (&quadrants)[4]) {
        auto* w = new QWidget(this);
        w->setFixedWidth(30);   // the chart stays put while the buttons come and go
        auto* col = new QVBoxLayout(w);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(0);
        for (int q : quadrants) {
            col->addSpacing(20);
            auto* cell = new QWidget(w);
            cell->setFixedHeight(Odontogram::kHeight + 2 * Odontogram::kMargin);
            auto* center = new QVBoxLayout(cell);
            center->setContentsMargins(0, 0, 0, 0);
            auto* b = new QToolButton(cell);
            b->setObjectName(QStringLiteral("cbTodo") + QString::number(q));
            b->setProperty("tag", q);
            b->setAutoRaise(true);
            b->setIconSize(QSize(17, 28));
            b->setToolTip(QStringLiteral("Aplicar a todo el cuadrante %1").arg(q));
            b->hide();
            connect(b, &QToolButton::clicked, this, [this, q] {
                if (OnQuadrantClick)
                    OnQuadrantClick(q);
            });
            center->addWidget(b, 0, Qt::AlignCenter);
            col->addWidget(cell);
        }
        col->addStretch();
        return w;
    };
    row->addWidget(column(left));
    row->addWidget(AChart);
    row->addWidget(column(right));
    row->addStretch();
}

QToolButton* QuadrantFrame::button(int AQuadrant) const
{
    return findChild<QToolButton*>(QStringLiteral("cbTodo") + QString::number(AQuadrant));
}
