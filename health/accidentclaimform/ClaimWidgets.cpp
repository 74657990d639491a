#include "health/accidentclaimform/ClaimWidgets.h"

#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QLabel>

namespace ClaimWidgets {

Rejilla::Rejilla(QWidget* AParent) : FParent(AParent), FGrid(new QGridLayout(AParent)) {}

QLabel* Rejilla::label(const char* ACaption, QWidget* ABuddy, int ARow, int ACol, const char* AName)
{
    auto* l = new QLabel(QString::fromUtf8(ACaption), FParent);
    if (AName)
        l->setObjectName(QLatin1String(AName));
    l->setBuddy(ABuddy);
    FGrid->addWidget(l, ARow, ACol);
    return l;
}

void Rejilla::put(QWidget* AWidget, int ARow, int ACol, int ASpan) { FGrid->addWidget(AWidget, ARow, ACol, 1, ASpan); }

TextEdit* texto(QWidget* AParent, const QString& AName, bool AUpper, int AMax)
{
    auto* e = new TextEdit(AParent, AName);
    if (AUpper)
        e->setCharCase(TEditCharCase::ecUpperCase);
    if (AMax > 0)
        e->setMaxLength(AMax);
    return e;
}

LookupComboBox* codigo(QWidget* AParent, const QString& AName)
{
    auto* c = new LookupComboBox(AParent, AName);
    c->Properties().CharCase = TEditCharCase::ecUpperCase;
    c->Properties().DropDownRows = 12;
    return c;
}

void llenar(ImageComboBox* ABox, const ClaimTables::Choices& AChoices)
{
    for (const ClaimTables::Choice& c : AChoices)
        ABox->Items().Add(QString::fromUtf8(c.caption), QString::fromLatin1(c.value));
}

void asignar(TClientDataSet* ADs, const QString& AField, const QVariant& AValue)
{
    if (TField* f = ADs->FindField(AField)) {
        if (ADs->State() == dsBrowse)
            ADs->Edit();
        f->SetValue(AValue);
    }
}

} // namespace ClaimWidgets
