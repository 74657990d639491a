#include "health/healthinvoices/HealthHeaders.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "health/common/HealthChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/SystemInfo.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "sales/common/CashBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace healthheaders {

FieldSpec lookupField(const char* AField, const char* ALabel, const char* ALookup, const char* ANameField, CallParams AParams,
                      const char* ASheet)
{
    return {.field = QLatin1String(AField),
            .label = QString::fromUtf8(ALabel),
            .kind = EditorKind::Lookup,
            .lookup = QLatin1String(ALookup),
            .lookupParams = std::move(AParams),
            .nameField = QLatin1String(ANameField),
            .upperCase = true,
            .sheet = QLatin1String(ASheet)};
}

CodeCheck siteCheck()
{
    return {.objectName = "dbCodigoSede",
            .method = "getSedeXCodigo",
            .params = {{.src = CodeCheckParam::Text, .name = "CodigoSede"}},
            .refusals = {{.kind = CodeRefusal::NoRow, .message = "El código de sede especificado no fue encontrado"}},
            .assign = {{"SedeId", "SedeId"}, {"NombreSede", "NombreSede"}},
            .tagField = "SedeId"};
}

CodeCheck warehouseCheck()
{
    return {.objectName = "dbCodigoBod",
            .cls = "TInventar",
            .method = "getBodegaXCod",
            .params = {{.src = CodeCheckParam::Text, .name = "CodigoBod"}},
            .emptiedClears = {"BodegaId", "NombreBod"},
            .refusals = {{.kind = CodeRefusal::NoRow, .message = "La bodega especificada no es una bodega válida"}},
            .assign = {{"BodegaId", "BodegaId"}, {"NombreBod", "NombreBod"}}};
}

CodeCheck insurerCheck(const QString& AObjectName)
{
    CodeCheck c = ::insurerCheck(AObjectName, InsurerCheckTexts{.refuseParticular = true});
    c.assign = {{QStringLiteral("EntidadId"), QStringLiteral("FondoId")},
                {QStringLiteral("NombreFdo"), QStringLiteral("NombreFdo")},
                {QStringLiteral("TerceroId"), QStringLiteral("TerceroId")}};
    return c;
}

CodeCheck contractCheck()
{
    CodeCheck c = ::contractCheck(QStringLiteral("dbContratoNro"));
    c.assign = {{QStringLiteral("ContratoId"), QStringLiteral("ContratoId")}, {QStringLiteral("EntidadId"), QStringLiteral("EntidadId")},
                {QStringLiteral("CodigoFdo"), QStringLiteral("CodigoFdo")}, {QStringLiteral("NombreFdo"), QStringLiteral("NombreFdo")},
                {QStringLiteral("TerceroId"), QStringLiteral("TerceroId")}};
    return c;
}

void writeSessionDefaults(CatalogEditorForm& AForm, TClientDataSet& ARec)
{
    put(ARec, QStringLiteral("FechaDoc"), naive::today());
    put(ARec, QStringLiteral("TipoAtenId"), QStringLiteral("C"));
    put(ARec, QStringLiteral("PuestoPC"), SystemInfo::computerName());
    put(ARec, QStringLiteral("Estado"), QStringLiteral("AC"));
    TdmBase* dm = AForm.dmData();
    if (!dm)
        return;
    for (const char* name : {"SedeId", "CodigoSede", "NombreSede"})
        put(ARec, QLatin1String(name), dm->sessionValue(QLatin1String(name)));
    put(ARec, QStringLiteral("SucursalId"), dm->sessionValue(QStringLiteral("SUCURSALID")));
    put(ARec, QStringLiteral("TipoSerId"), dm->sessionValue(QStringLiteral("TIPOSERID")));
}

void requireOpenCashBox(CatalogEditorForm& AForm)
{
    const QString pc = SystemInfo::computerName();
    TTCPClient* conn = AForm.dmLocal() ? AForm.dmLocal()->svrCont : nullptr;
    if (!conn)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    if (!invoicing::activeCashBox(*conn, pc, *AForm.tbTrabajo()))
        throw AppError(invoicing::noCashBoxText(pc));
}

void applyRights(CatalogEditorForm& AForm, const QString& ASuffix)
{
    TdmBase* dm = AForm.dmData();
    const PermissionRule mod = variant(QStringLiteral("HEALTHINVOICES"), ASuffix, QStringLiteral("MOD"));
    const bool canModify = dm && mod.granted(*dm);
    const bool canDate = dm && mod.withOption(QStringLiteral("FEC")).granted(*dm);
    AForm.btAceptar()->setEnabled(canModify);
    AForm.tsCaptura()->setEnabled(canModify);
    if (QWidget* fecha = AForm.control(QStringLiteral("dbFechaDoc")))
        fecha->setEnabled(canDate);
}

Memo* addAnnulPanel(CatalogEditorForm& AForm)
{
    auto* panel = new QGroupBox(&AForm);
    panel->setObjectName(QStringLiteral("pnAnular"));
    auto* grid = new QGridLayout(panel);
    auto* label = new QLabel(QStringLiteral("Causal :"), panel);
    auto* cause = new Memo(panel, QStringLiteral("mmCausaAnul"));
    label->setBuddy(cause);
    grid->addWidget(label, 0, 0);
    grid->addWidget(cause, 0, 1);
    static_cast<QVBoxLayout*>(AForm.layout())->insertWidget(1, panel);
    panel->hide();
    return cause;
}

void prepareAnnulment(CatalogEditorForm& AForm, Memo& ACause, std::function<void()> AAnnul)
{
    QObject::disconnect(AForm.btAceptar(), &QPushButton::clicked, &AForm, nullptr);
    QObject::connect(AForm.btAceptar(), &QPushButton::clicked, &AForm, guardedSlot([AAnnul](bool) { AAnnul(); }));
    AForm.setCaption(QStringLiteral("Anular ") + AForm.Caption() + QStringLiteral("?"));
    AForm.tsCaptura()->setEnabled(false);
    if (QWidget* panel = AForm.findChild<QWidget*>(QStringLiteral("pnAnular"))) {
        panel->show();
        panel->setEnabled(true);
    }
    AForm.setFocusCtl(&ACause);
}

void annul(CatalogEditorForm& AForm, Memo& ACause, const QString& AEmpty, int AMinLength, const QString& AShort)
{
    const QString cause = ACause.toPlainText();
    if (cause.trimmed().isEmpty())
        RaiseException(&ACause, AEmpty);
    if (cause.trimmed().size() < AMinLength)
        RaiseException(&ACause, AShort);
    TClientDataSet& rec = *AForm.tbRegistro();
    TClientDataSet* reply = AForm.tbTrabajo();
    {
        TTCPClientCall call(*AForm.dmLocal()->svrCont, QStringLiteral("AnularFacturaHSP"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("TipoDocId"), text(rec, QStringLiteral("TipoDocId")));
        call->AddParam(QStringLiteral("Documento"), int64_t(text(rec, QStringLiteral("Documento")).toLongLong()));
        call->AddParam(QStringLiteral("CausaAnul"), cause);
        call->getDataSet(reply, nullptr, QStringLiteral("result"), true);
    }
    AForm.AddResultParam(QStringLiteral("Factura"), reply, true);
    AForm.AddResultParam(QStringLiteral("Operacion"), 1);
    // The invoice is annulled: the dialog closes even when the list then fails with its
    // result, so a second Aceptar never sends the annulment again.
    AForm.CloseSaved(mrOk);
}

void intoEditorCell(CatalogEditorForm& AForm, const QString& AEditor, const QList<QWidget*>& AAfter)
{
    QWidget* editor = AForm.control(AEditor);
    auto* g = editor ? qobject_cast<QGridLayout*>(editor->parentWidget()->layout()) : nullptr;
    if (!g || g->indexOf(editor) < 0)
        return;
    int row = 0, column = 0, rs = 0, cs = 0;
    g->getItemPosition(g->indexOf(editor), &row, &column, &rs, &cs);
    auto* box = new QWidget(editor->parentWidget());
    box->setObjectName(QStringLiteral("pn") + AEditor.mid(2));
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    QWidget* previous = editor;
    for (QWidget* w : QList<QWidget*>{editor} + AAfter) {
        if (!w)
            continue;
        if (g->indexOf(w) >= 0)
            g->removeWidget(w);
        h->addWidget(w);
        if (w != editor)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
    g->addWidget(box, row, column, rs, cs);
}

void numberBesideType(CatalogEditorForm& AForm)
{
    intoEditorCell(AForm, QStringLiteral("dbTipoDocId"), {AForm.control(QStringLiteral("dbDocumento"))});
}

void takeDocumentType(CatalogEditorForm& AForm, TClientDataSet& AType, const QString& AFocusNext)
{
    TClientDataSet& rec = *AForm.tbRegistro();
    const bool manual = text(AType, QStringLiteral("Numeracion")) == QLatin1String("M");
    QWidget* numero = AForm.control(QStringLiteral("dbDocumento"));
    numero->setEnabled(manual);
    if (!manual)
        put(rec, QStringLiteral("Documento"), 0);
    if (QWidget* next = manual ? numero : AForm.control(AFocusNext))
        next->setFocus();
    if (text(rec, QStringLiteral("BodegaId")).toLongLong() == 0)
        for (const char* name : {"BodegaId", "CodigoBod", "NombreBod"})
            if (TField* from = AType.FindField(QLatin1String(name)))
                put(rec, QLatin1String(name), from->Value());
}

void checkRequired(CatalogEditorForm& AForm)
{
    TClientDataSet& rec = *AForm.tbRegistro();
    const auto need = [&](const char* AField, const char* AMessage, bool AWhen = true) {
        QWidget* w = AForm.control(QLatin1String(AField));
        if (w && AWhen && text(rec, QLatin1String(AField)).trimmed().isEmpty())
            RaiseException(w, QString::fromUtf8(AMessage));
    };
    const auto enabled = [&](const char* AField) {
        QWidget* w = AForm.control(QLatin1String(AField));
        return w && w->isEnabled();
    };
    need("TipoDocId", "No se ha especificado el tipo de Factura");
    if (enabled("Documento") && text(rec, QStringLiteral("Documento")).toLongLong() <= 0)
        RaiseException(AForm.control(QStringLiteral("Documento")), QStringLiteral("No se ha especificado el Número de Factura"));
    need("CodigoSede", "No se ha especificado la sede en la cual se Factura");
    need("CodigoFdo", "No se ha especificado la Entidad / Aseguradora", enabled("CodigoFdo"));
    QWidget* contrato = AForm.control(QStringLiteral("ContratoNro"));
    need("ContratoNro", "No se ha seleccionado un contrato para el registro del paciente", contrato && !contrato->isHidden());
}

void prepareParams(StringList& AParams, const QString& AScope)
{
    bool ok = false;
    const qint64 documento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong(&ok);
    AParams.setValue(QStringLiteral("Documento"), QString::number(ok ? documento : 0));
    AParams.setValue(QStringLiteral("AlcanceBusqueda"), QLatin1Char('\'') + AScope + QLatin1Char('\''));
}

void finishOperation(CatalogEditorForm& AForm, Memo& ACause, const QString& AEmpty, int AMinLength, const QString& AShort)
{
    if (AForm.FOperacion() != rcAnl) {
        readOnlyUnlessOpen(AForm);
        return;
    }
    CatalogEditorForm* form = &AForm;
    Memo* cause = &ACause;
    prepareAnnulment(AForm, ACause, [form, cause, AEmpty, AMinLength, AShort] { annul(*form, *cause, AEmpty, AMinLength, AShort); });
}

void readOnlyUnlessOpen(CatalogEditorForm& AForm)
{
    if (text(*AForm.tbRegistro(), QStringLiteral("Estado")) == QLatin1String("AC"))
        return;
    AForm.btAceptar()->setEnabled(false);
    AForm.pcCaptura()->setEnabled(false);
}

QString text(TClientDataSet& ADs, const QString& AField)
{
    TField* f = ADs.Active() && !ADs.IsEmpty() ? ADs.FindField(AField) : nullptr;
    return f ? f->AsString() : QString();
}

void put(TClientDataSet& ADs, const QString& AField, const QVariant& AValue)
{
    TField* f = ADs.FindField(AField);
    if (!f)
        return;
    if (ADs.State() != dsEdit && ADs.State() != dsInsert)
        ADs.Edit();
    f->SetValue(AValue);
}

void setShown(CatalogEditorForm& AForm, const QString& AField, bool AShown)
{
    for (const QString& name : {QStringLiteral("lb") + AField, QStringLiteral("db") + AField})
        if (QWidget* w = AForm.findChild<QWidget*>(name))
            w->setVisible(AShown);
}

} // namespace healthheaders
