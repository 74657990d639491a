#include "framework/formfoundation/catalog/SearchRows.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

SearchRows::SearchRows(QWidget* AParent, QGridLayout* AGrid) : parent(AParent), grid(AGrid) {}

SearchRows SearchRows::onPage(QVBoxLayout* ALayout, const QString& ACaption)
{
    auto* box = new QGroupBox(ACaption, ALayout->parentWidget());
    box->setObjectName(QStringLiteral("tsBuscar"));
    auto* grid = new QGridLayout(box);
    ALayout->addWidget(box, 1);
    SearchRows rows(box, grid);
    rows.page = box;
    return rows;
}

QLabel* SearchRows::add(const char* ACaption, QWidget* ABox, QWidget* ABeside)
{
    auto* l = new QLabel(QString::fromUtf8(ACaption), parent);
    l->setBuddy(ABox);
    grid->addWidget(l, row, 0);
    grid->addWidget(ABox, row, 1);
    if (ABeside)
        grid->addWidget(ABeside, row, 2);
    ++row;
    return l;
}

QLabel* SearchRows::add(const char* ACaption, QWidget* ABox, QLayout* ABeside)
{
    QLabel* l = add(ACaption, ABox);
    grid->addLayout(ABeside, row - 1, 2);
    return l;
}

QLabel* SearchRows::name(const char* AObjectName) const
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(AObjectName));
    return l;
}

LookupComboBox* SearchRows::code(const char* AObjectName) const
{
    auto* c = new LookupComboBox(parent, QLatin1String(AObjectName));
    c->Properties().CharCase = TEditCharCase::ecUpperCase;
    c->Properties().DropDownRows = 12;
    return c;
}

LargeIntSpinEdit* SearchRows::number(const char* AObjectName) const
{
    auto* e = new LargeIntSpinEdit(parent, QLatin1String(AObjectName));
    e->setRange(0, std::numeric_limits<qint64>::max());
    e->setValue(0);
    return e;
}

SpinEdit* SearchRows::records(const char* AObjectName) const
{
    auto* e = new SpinEdit(parent, QLatin1String(AObjectName));
    e->setRange(0, std::numeric_limits<int>::max());
    e->setSingleStep(10);
    e->setValue(0);
    return e;
}

void SearchRows::finishPage(TfrmBase& AForm, QVBoxLayout* ALayout, QPushButton*& AAceptar, QPushButton*& ACerrar,
                            std::function<void()> AOnAccept)
{
    grid->setColumnStretch(2, 1);
    FormHelpers::addDialogButtons(&AForm, ALayout, AAceptar, ACerrar, QStringLiteral("&Aceptar"), true);
    ACerrar->setObjectName(QStringLiteral("btCerrar"));
    ACerrar->setShortcut(QKeySequence(Qt::Key_Escape));
    QObject::connect(AAceptar, &QPushButton::clicked, &AForm, [AOnAccept = std::move(AOnAccept)] { guarded(AOnAccept); });
}
