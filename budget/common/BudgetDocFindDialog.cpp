#include "budget/common/BudgetDocFindDialog.h"

#include "budget/common/BudgetDocSpec.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// The typed identification number must be a third party: its id rides on the combo's
// tag, its name on the label.
CodeCheck terceroCheck(const QString& ACombo, const QString& ALabel)
{
    return CodeCheck{
        .objectName = ACombo,
        .cls = QStringLiteral("TContable"),
        .method = QStringLiteral("getTerceroXNit"),
        .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("NumeroNit")}},
        .clearWhenEmpty = true,
        .refusals = {{.kind = CodeRefusal::NoRow,
                      .message = QStringLiteral("El Número de Identificación especificado no es válido")}},
        .tagField = QStringLiteral("TerceroId"),
        .labelObject = ALabel,
        .labelField = QStringLiteral("NombreTerc"),
    };
}

} // namespace

BudgetDocFindDialog::BudgetDocFindDialog(const BudgetDocSpec& ASpec, DataFactory AMakeData, QObject* AOwner)
    : TfrmBase(AOwner), FSpec(ASpec), FMakeData(AMakeData)
{
    setCaption(ASpec.findCaption);
    const BudgetFindSpec& find = ASpec.find;
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Documentos "));
    v->addWidget(pages, 1);
    auto* grid = new QGridLayout(sheet);
    int row = 0;
    const auto label = [&](const QString& text, QWidget* buddy, int col, int span = 1) {
        auto* l = new QLabel(text, sheet);
        l->setBuddy(buddy);
        grid->addWidget(l, row, col);
        grid->addWidget(buddy, row, col + 1, 1, span);
    };
    edFechaIni = new DateEdit(sheet, QStringLiteral("edFechaIni"));
    label(QStringLiteral("Fecha Inicial :"), edFechaIni, 0);
    edFechaFin = new DateEdit(sheet, QStringLiteral("edFechaFin"));
    label(QStringLiteral("Fecha Final :"), edFechaFin, 2);
    ++row;
    if (find.byDocumentType) {
        edTipoDocId = new LookupComboBox(sheet, QStringLiteral("edTipoDocId"));
        edTipoDocId->Properties().CharCase = TEditCharCase::ecUpperCase;
        label(QStringLiteral("Tipo Documento :"), edTipoDocId, 0);
        ++row;
    }
    edDocumento = new SpinEdit(sheet, QStringLiteral("edDocumento"));
    edDocumento->setRange(0, 999999999);
    label(QStringLiteral("Documento :"), edDocumento, 0);
    edDocFinal = new SpinEdit(sheet, QStringLiteral("edDocFinal"));
    edDocFinal->setRange(0, 999999999);
    label(QStringLiteral("Hasta el :"), edDocFinal, 2);
    ++row;
    const auto tercero = [&](const QString& caption, const QString& combo, const QString& name, Label*& ALabel) {
        auto* c = new LookupComboBox(sheet, combo);
        label(caption, c, 0);
        ALabel = new Label(QString(), sheet, name);
        grid->addWidget(ALabel, row++, 2, 1, 2);
        return c;
    };
    if (find.byApplicant)
        edSolicitaId = tercero(QStringLiteral("Solicitado Por :"), QStringLiteral("edSolicitaId"), QStringLiteral("lbSolicitaId"),
                               lbSolicitaId);
    if (find.byBeneficiary)
        edTerceroId = tercero(QStringLiteral("Beneficiario :"), QStringLiteral("edTerceroId"), QStringLiteral("lbTerceroId"),
                              lbTerceroId);
    if (find.byConcept) {
        edConcepto = new TextEdit(sheet, QStringLiteral("edConcepto"));
        edConcepto->setMaxLength(250);
        label(QStringLiteral("Concepto :"), edConcepto, 0, 3);
        ++row;
    }
    edRegistros = new SpinEdit(sheet, QStringLiteral("edRegistros"));
    edRegistros->setRange(0, 999999999);
    label(QStringLiteral("Registros :"), edRegistros, 0);
    cbEstado = new ImageComboBox(sheet, QStringLiteral("cbEstado"));
    const QStringList codes{QStringLiteral("TD"), QStringLiteral("AC"), QStringLiteral("CE"), QStringLiteral("AN")};
    for (int i = 0; i < codes.size() && i < ASpec.stateItems.size(); ++i)
        cbEstado->Items().Add(ASpec.stateItems[i], codes[i]);
    cbEstado->setItemIndex(0);
    label(QStringLiteral("Estado :"), cbEstado, 2);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(row + 1, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edFechaIni);
    resize(560, 260);

    const QDate hoy = Clock::instance().now().date();
    edFechaIni->setDate(naive::dateTime(hoy.addDays(-1)));
    edFechaFin->setDate(naive::dateTime(hoy));
}

void BudgetDocFindDialog::doCreateForm(StringList&)
{
    dmLocal = FMakeData(this);
    if (dmData())
        dmLocal->setConexion(*dmData(), true);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString&) { return dmLocal->dataset(QStringLiteral("tbTrabajo")); };
    env.form = this;
    for (auto [combo, name] : {std::pair{edSolicitaId, "lbSolicitaId"}, std::pair{edTerceroId, "lbTerceroId"}}) {
        if (!combo)
            continue;
        FFindCont->BuscarTercero(combo, QString());
        combo->setTag(0);
        bindCodeCheck(*combo, terceroCheck(combo->objectName(), QLatin1String(name)), env);
    }
    if (edTipoDocId)
        FFindCont->BuscarTipoDoc(edTipoDocId, QString());
    FFindCont->setActive(true);
}

void BudgetDocFindDialog::btAceptarClick()
{
    // A typed third party is checked before its id is sent: never an id 0 for a name.
    VerificarOnExits();
    recheckCodeBoxes(this);
    Results().clear();
    if (edFechaIni->Date().isValid())
        AddResultParam(QStringLiteral("FECHAINI"), DateToStr(edFechaIni->Date()));
    if (edFechaFin->Date().isValid())
        AddResultParam(QStringLiteral("FECHAFIN"), DateToStr(edFechaFin->Date()));
    if (edTipoDocId) {
        // The document criteria go as they stand, also empty or 0.
        AddResultParam(QStringLiteral("TIPODOCID"), edTipoDocId->text().trimmed());
        AddResultParam(QStringLiteral("DOCUMENTO"), edDocumento->cleanText());
        AddResultParam(QStringLiteral("DOCFINAL"), edDocFinal->cleanText());
    } else {
        if (edDocumento->value() > 0)
            AddResultParam(QStringLiteral("DOCUMENTO"), QString::number(edDocumento->value()));
        if (edDocFinal->value() > 0)
            AddResultParam(QStringLiteral("DOCFINAL"), QString::number(edDocFinal->value()));
    }
    if (edTerceroId && !edTerceroId->text().trimmed().isEmpty())
        AddResultParam(QStringLiteral("TERCEROID"), QString::number(edTerceroId->Tag()));
    if (edSolicitaId && !edSolicitaId->text().trimmed().isEmpty())
        AddResultParam(QStringLiteral("SOLICITAID"), QString::number(edSolicitaId->Tag()));
    if (edConcepto)
        AddResultParam(QStringLiteral("CONCEPTO"), edConcepto->text());
    if (edRegistros->value() > 0)
        AddResultParam(QStringLiteral("REGISTROS"), QString::number(edRegistros->value()));
    if (cbEstado->ItemIndex() > 0)
        AddResultParam(QStringLiteral("ESTADO"), cbEstado->editValue().toString());
    Close(mrOk);
}
