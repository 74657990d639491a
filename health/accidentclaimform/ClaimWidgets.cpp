#include "health/accidentclaimform/ClaimWidgets.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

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

void Rejilla::fila(const char* ACaption, QWidget* ABox, int ARow, QWidget* AName)
{
    label(ACaption, ABox, ARow, 0);
    put(ABox, ARow, 1);
    if (AName)
        put(AName, ARow, 2, 3);
}

QWidget* paginaBusqueda(TfrmBase& AForm, const char* AName, const char* ACaption, const char* APage, QVBoxLayout*& AV)
{
    AForm.setObjectName(QLatin1String(AName));
    AForm.setCaption(QString::fromUtf8(ACaption));
    AV = new QVBoxLayout(&AForm);
    auto* pages = new PageControl(&AForm, QStringLiteral("pcBuscar"));
    AV->addWidget(pages, 1);
    return pages->addSheet(QStringLiteral("tsBuscar"), QString::fromUtf8(APage));
}

void periodoInicial(DateEdit* AIni, DateEdit* AFin)
{
    const QDateTime hoy = naive::today();
    AIni->setDate(hoy.addDays(-1));
    AFin->setDate(hoy);
}

void vaciarAntes(LookupComboBox* ABox, QLabel* ALabel)
{
    const auto check = ABox->OnValidate;
    ABox->OnValidate = [ALabel, check](QVariant& AValue, QString& AErrorText, bool& AError) {
        ALabel->clear();
        check(AValue, AErrorText, AError);
    };
}

QLabel* etiqueta(QWidget* AParent, const char* AName)
{
    auto* l = new QLabel(AParent);
    l->setObjectName(QLatin1String(AName));
    return l;
}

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

qint64 numeroParam(const StringList& AParams, const char* AName)
{
    bool ok = false;
    const qint64 n = AParams.values(QLatin1String(AName)).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

QString campoTexto(const TClientDataSet* ADs, const char* AField)
{
    const TField* f = ADs && ADs->Active() ? ADs->FindField(QString::fromLatin1(AField)) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

bool permitirModificar(TfrmBase& AForm, QWidget* AAccept, QWidget* APage)
{
    TdmBase* dm = AForm.dmData();
    const bool modificar = dm && dm->getPermiso(kAccidentClaimFormLibrary, QStringLiteral("MOD"));
    AAccept->setEnabled(modificar);
    if (!modificar)
        TfrmBase::setControlEnabled(APage, false);
    return modificar;
}

void marcarEliminar(TfrmBase& AForm, QWidget* APage)
{
    AForm.setCaption(QStringLiteral("Eliminar ") + AForm.Caption() + QStringLiteral("?"));
    TfrmBase::setControlEnabled(APage, false);
}

void registroNuevo(TfrmBase& AForm, TClientDataSet* ARecord, const QDateTime& AFechaSys, const char* AFechaField,
                   const char* AHoraField, const QTime& AHora)
{
    ARecord->EmptyDataSet();
    ARecord->Append();
    TdmBase* dm = AForm.dmData();
    asignar(ARecord, QStringLiteral("SedeId"), dm ? dm->sessionInt(QStringLiteral("SedeId")) : 0);
    if (AFechaSys.isValid()) {
        asignar(ARecord, QLatin1String(AFechaField), naive::dateTime(AFechaSys.date()));
        asignar(ARecord, QLatin1String(AHoraField), naive::timeOnly(AHora));
    }
}

void imprimir(TfrmBase& AForm, TdmAccidentClaimForm& ADm, const PrintBinding& ABinding, int ATag)
{
    TdmBase* session = AForm.dmData();
    if (!session)
        return;
    auto dmPrint = std::make_unique<TdmPrint>(&AForm);
    dmPrint->setServerConn(ADm.svrCont, session->getEmpresaId());
    runPrintBinding(*dmPrint, ABinding, [&ADm](const QString& name) { return ADm.dataset(name); }, ATag,
                    sessionDesignOptions(AForm, kAccidentClaimFormLibrary));
}

} // namespace ClaimWidgets
