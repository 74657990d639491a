#include "admin/auditlogquery/frmAuditLogQueryViewUnt.h"

#include "admin/auditlogquery/dmAuditLogQueryUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/StringListHolder.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>

namespace {

const QString kUsuarioInvalido = QStringLiteral("El código de usuario especificado no es un usuario válido");

CodeCheck userCheck()
{
    CodeCheck c{.objectName = QStringLiteral("edPersonalId"), .cls = QStringLiteral("TConsole"),
                .method = QStringLiteral("getUsuarioXCod")};
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoUsr")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = kUsuarioInvalido}};
    c.tagField = QStringLiteral("UsuarioId");
    c.labelField = QStringLiteral("NombreUsr");
    return c;
}

const ReportSpec kAuditoria{
    .formClass = QStringLiteral("TfrmAuditLogQueryView"),
    .caption = QStringLiteral("Informe de Auditoria"),
    .title = QStringLiteral(" Auditoria "),
    .module = QStringLiteral("AUDITLOGQUERY"),
    .library = kAuditLogQueryLibrary,
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmAuditLogQuery(AOwner); },
    // The form sets its own opening week (today and the six days before).
    .dates = {.after = QStringLiteral("edDocumento"),
              .fromLabel = QStringLiteral("Fecha &Inicial :"),
              .toLabel = QStringLiteral("Fecha &Final :"),
              .preset = DatePreset::None,
              .send = DateSend::Day},
    .fields = {{.objectName = QStringLiteral("edPersonalId"),
                .kind = ReportFieldKind::Lookup,
                .label = QStringLiteral("&Usuario :"),
                .field = QStringLiteral("UsuarioId"),
                .lookup = QStringLiteral("BuscarUsuario"),
                .check = userCheck(),
                .codeField = QStringLiteral("CodigoUsr"),
                .nameField = QStringLiteral("NombreUsr"),
                .labelName = QStringLiteral("lbNombreUsr")},
               {.objectName = QStringLiteral("edModuloId"), .kind = ReportFieldKind::Choice, .label = QStringLiteral("&Módulo :")},
               {.objectName = QStringLiteral("edObjeto"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("&Objeto :"),
                .field = QStringLiteral("Objeto")},
               {.objectName = QStringLiteral("edDocumento"),
                .kind = ReportFieldKind::Text,
                .label = QStringLiteral("&Documento :"),
                .field = QStringLiteral("Documento")},
               {.objectName = QStringLiteral("edRegistros"),
                .kind = ReportFieldKind::Number,
                .label = QStringLiteral("&Registros :"),
                .field = QStringLiteral("Registros"),
                .initial = 0}},
    .paramsRow = ParamsRow::Fresh,
    .query = {.method = QStringLiteral("getInformeAuditoria"),
              .serverClass = QStringLiteral("TConsole"),
              .fieldsTemplate = QString(),
              .index = QStringLiteral("FechaReg")},
    .print = {.code = QStringLiteral("AUDITLOGQUERYAUDI")},
    // The audit grid opens as a tab of its own on this form's result.
    .result = {.formClass = QStringLiteral("TfrmAuditLogQueryData"),
               .library = QStringLiteral("AuditLogQuery.BPL"),
               .newTab = true,
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("edPersonalId"),
};

} // namespace

TfrmAuditLogQueryView::TfrmAuditLogQueryView(QObject* AOwner) : ReportLauncherForm(kAuditoria, AOwner)
{
    edPersonalId = qobject_cast<LookupComboBox*>(control(QStringLiteral("edPersonalId")));
    lbNombreUsr = findChild<QLabel*>(QStringLiteral("lbNombreUsr"));
    edModuloId = qobject_cast<ImageComboBox*>(control(QStringLiteral("edModuloId")));
    edObjeto = qobject_cast<ImageComboBox*>(control(QStringLiteral("edObjeto")));
    edDocumento = qobject_cast<TextEdit*>(control(QStringLiteral("edDocumento")));
    edRegistros = qobject_cast<SpinEdit*>(control(QStringLiteral("edRegistros")));
    edObjeto->setMinimumWidth(348);
    edModuloId->setMinimumWidth(220);
    edRegistros->setAlignment(Qt::AlignRight);
    edModuloId->OnChange = [this] { edModuloIdPropertiesChange(); };
    pnForma->adjustSize();
    pnForma->resize(qMax(pnForma->width(), 600), pnForma->height());
}

TdmAuditLogQuery* TfrmAuditLogQueryView::dm() const
{
    return qobject_cast<TdmAuditLogQuery*>(dmLocal);
}

void TfrmAuditLogQueryView::afterCreate()
{
    fillModules();
    const QDate today = naive::today().date();
    edFechaIni->setDate(naive::dateTime(today.addDays(-6)));
    edFechaFin->setDate(naive::dateTime(today));
}

void TfrmAuditLogQueryView::fillModules()
{
    // The shell keeps the company's modules as "id=name" lines; a module the menu shows
    // no tab of still reads as its two-letter state and is not offered.
    ImageComboItems& items = edModuloId->Items();
    items.Clear();
    TdmBase* session = dmData();
    const StringList& params = session->svrParams();
    const int line = params.indexOf(QStringLiteral("Modulos"));
    const StringList* modules = line < 0 ? nullptr : StringListHolder::of(params.objects(line));
    for (int i = 0; modules && i < modules->count(); ++i) {
        const QString name = modules->valueFromIndex(i);
        if (name.size() > 2)
            items.Add(name, modules->names(i));
    }
}

void TfrmAuditLogQueryView::edModuloIdPropertiesChange()
{
    ImageComboItems& items = edObjeto->Items();
    items.Clear();
    const int modulo = edModuloId->editValue().toInt();
    TClientDataSet* tablas = dm()->tbModulos;
    TField* moduloId = tablas->FieldByName(QStringLiteral("ModuloId"));
    TField* tabla = tablas->FieldByName(QStringLiteral("Tabla"));
    TField* descripcion = tablas->FieldByName(QStringLiteral("Descripcion"));
    for (tablas->First(); !tablas->Eof(); tablas->Next()) {
        if (moduloId->AsInteger() != modulo)
            continue;
        const QString text = descripcion->AsString();
        items.Add(text.isEmpty() ? tabla->AsString() : text, tabla->AsString());
    }
    tablas->First();
    items.Insert(0, QStringLiteral("Todos los Objetos"), QString());
    edObjeto->setItemIndex(0);
}

void TfrmAuditLogQueryView::validate()
{
    // "Todos los Objetos" is no inquiry; an object list left without items (no module
    // chosen) is the module's refusal below.
    const QVariant objeto = edObjeto->editValue();
    if (objeto.isValid() && objeto.toString().isEmpty())
        refuse(edObjeto, QStringLiteral("No se ha especificado un Objeto"));
    if (edModuloId->ItemIndex() < 0)
        refuse(edModuloId, QStringLiteral("No se ha especificado el módulo sobre el cual se desea hacer la consulta"));
    // Either way round: a start after the end is sent as given.
    const qint64 dias = edFechaIni->Date().date().daysTo(edFechaFin->Date().date());
    if (qAbs(dias) > kMaxDias)
        refuse(edFechaFin, QStringLiteral("El rango de fechas especificado supera los 90 días"));
}

QUORLA_REGISTER_FORM(TfrmAuditLogQueryView);
