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

BudgetDocFindDialog::BudgetDocFindDialog(const BudgetDocSpec& ASpec, DataFactory AMakeData, QObject* AOwner)
    : TfrmBase(AOwner), FMakeData(AMakeData)
{
    setCaption(ASpec.findCaption);
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Documentos "));
    v->addWidget(pages, 1);
    auto* grid = new QGridLayout(sheet);
    const auto label = [&](const QString& text, QWidget* buddy, int row, int col, int span = 1) {
        auto* l = new QLabel(text, sheet);
        l->setBuddy(buddy);
        grid->addWidget(l, row, col);
        grid->addWidget(buddy, row, col + 1, 1, span);
    };
    edFechaIni = new DateEdit(sheet, QStringLiteral("edFechaIni"));
    label(QStringLiteral("Fecha Inicial :"), edFechaIni, 0, 0);
    edFechaFin = new DateEdit(sheet, QStringLiteral("edFechaFin"));
    label(QStringLiteral("Fecha Final :"), edFechaFin, 0, 2);
    edDocumento = new SpinEdit(sheet, QStringLiteral("edDocumento"));
    edDocumento->setRange(0, 999999999);
    label(QStringLiteral("Documento :"), edDocumento, 1, 0);
    edDocFinal = new SpinEdit(sheet, QStringLiteral("edDocFinal"));
    edDocFinal->setRange(0, 999999999);
    label(QStringLiteral("Hasta el :"), edDocFinal, 1, 2);
    edSolicitaId = new LookupComboBox(sheet, QStringLiteral("edSolicitaId"));
    label(QStringLiteral("Solicitado Por :"), edSolicitaId, 2, 0);
    lbSolicitaId = new Label(QString(), sheet, QStringLiteral("lbSolicitaId"));
    grid->addWidget(lbSolicitaId, 2, 2, 1, 2);
    edConcepto = new TextEdit(sheet, QStringLiteral("edConcepto"));
    edConcepto->setMaxLength(250);
    label(QStringLiteral("Concepto :"), edConcepto, 3, 0, 3);
    edRegistros = new SpinEdit(sheet, QStringLiteral("edRegistros"));
    edRegistros->setRange(0, 999999999);
    label(QStringLiteral("Registros :"), edRegistros, 4, 0);
    cbEstado = new ImageComboBox(sheet, QStringLiteral("cbEstado"));
    const QStringList codes{QStringLiteral("TD"), QStringLiteral("AC"), QStringLiteral("CE"), QStringLiteral("AN")};
    for (int i = 0; i < codes.size() && i < ASpec.stateItems.size(); ++i)
        cbEstado->Items().Add(ASpec.stateItems[i], codes[i]);
    cbEstado->setItemIndex(0);
    label(QStringLiteral("Estado :"), cbEstado, 4, 2);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(5, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edFechaIni);
    resize(560, 260);

    const QDate hoy = Clock::instance().now().date();
    edFechaIni->setDate(naive::dateTime(hoy.addDays(-1)));
    edFechaFin->setDate(naive::dateTime(hoy));

    // The typed identification number must be a third party: its id rides on the
    // combo's tag, its name on the label.
    FCheck = CodeCheck{
        .objectName = QStringLiteral("edSolicitaId"),
        .cls = QStringLiteral("TContable"),
        .method = QStringLiteral("getTerceroXNit"),
        .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("NumeroNit")}},
        .clearWhenEmpty = true,
        .refusals = {{.kind = CodeRefusal::NoRow,
                      .message = QStringLiteral("El Número de Identificación especificado no es válido")}},
        .tagField = QStringLiteral("TerceroId"),
        .labelObject = QStringLiteral("lbSolicitaId"),
        .labelField = QStringLiteral("NombreTerc"),
    };
}

void BudgetDocFindDialog::doCreateForm(StringList&)
{
    dmLocal = FMakeData(this);
    if (dmData())
        dmLocal->setConexion(*dmData(), true);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->BuscarTercero(edSolicitaId, QString());
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString&) { return dmLocal->dataset(QStringLiteral("tbTrabajo")); };
    env.form = this;
    edSolicitaId->setTag(0);
    bindCodeCheck(*edSolicitaId, FCheck, env);
    FFindCont->setActive(true);
}

void BudgetDocFindDialog::btAceptarClick()
{
    VerificarOnExits();
    recheckCodeBoxes(this);
    Results().clear();
    if (edFechaIni->Date().isValid())
        AddResultParam(QStringLiteral("FECHAINI"), DateToStr(edFechaIni->Date()));
    if (edFechaFin->Date().isValid())
        AddResultParam(QStringLiteral("FECHAFIN"), DateToStr(edFechaFin->Date()));
    if (edDocumento->value() > 0)
        AddResultParam(QStringLiteral("DOCUMENTO"), QString::number(edDocumento->value()));
    if (edDocFinal->value() > 0)
        AddResultParam(QStringLiteral("DOCFINAL"), QString::number(edDocFinal->value()));
    if (!edSolicitaId->text().trimmed().isEmpty())
        AddResultParam(QStringLiteral("SOLICITAID"), QString::number(edSolicitaId->Tag()));
    AddResultParam(QStringLiteral("CONCEPTO"), edConcepto->text());
    if (edRegistros->value() > 0)
        AddResultParam(QStringLiteral("REGISTROS"), QString::number(edRegistros->value()));
    if (cbEstado->ItemIndex() > 0)
        AddResultParam(QStringLiteral("ESTADO"), cbEstado->editValue().toString());
    Close(mrOk);
}
