#include "health/objectionfilings/frmObjectionFilingsEditUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "health/objectionfilings/FilingDeadline.h"
#include "health/objectionfilings/dmObjectionFilingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/PageControl.h"

#include <QPushButton>

namespace {

const QString kCausaCorta = QStringLiteral("longitud del motivo de anulación del radicado muy corto");
constexpr int kCausaMinima = 10;

// Any insurer may be named, active or not.
const CodeCheck kEntidad{.objectName = "dbCodigoFdo",
                         .method = "getEntidadXCodigo",
                         .params = {{.src = CodeCheckParam::Text, .name = "CodigoFdo"}},
                         .refusals = {{.kind = CodeRefusal::NoRow, .message = "El Número de Entidad especificado no es válido"}},
                         .assign = {{"EntidadId", "FondoId"}, {"NombreFdo", "NombreFdo"}}};

const CatalogEditorSpec kEdit{
    .formClass = "TfrmObjectionFilingsEdit",
    .caption = "Radicado",
    .page = " Radicado ",
    .dataModule = makeObjectionFilingsData,
    .keys = {"RadicaId"},
    .load = {.method = "getRadicadoGlosa", .params = {ctx("RadicaId")}, .sides = {{"FechaSys", "tbFechaSys"}}, .cls = "THospital"},
    .fields = {{.objectName = "dbRadicado", .field = "Radicado", .label = "Número Radicado :", .kind = EditorKind::Upper},
               {.objectName = "dbFechaRad", .field = "FechaRad", .label = "Fecha Radicado :", .kind = EditorKind::Date},
               {.objectName = "dbCodigoFdo", .field = "CodigoFdo", .label = "Entidad Radica :", .kind = EditorKind::Lookup,
                .lookup = "BuscarEntidad", .nameField = "NombreFdo", .upperCase = true},
               {.objectName = "dbTipoGlosa", .field = "TipoGlosa", .label = "Tipo Glosa:", .kind = EditorKind::ImageCombo,
                .items = {{"N", "Nueva"}, {"R", "Ratificada"}}},
               {.objectName = "dbRadicaEnt", .field = "RadicaEnt", .label = "Radicado Entidad :", .kind = EditorKind::Upper},
               {.objectName = "dbFechaEnt", .field = "FechaEnt", .label = "Fecha Radicado Entidad :", .kind = EditorKind::Date},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Text},
               {.objectName = "dbCausaAnul", .field = "CausaAnul", .label = "Causal :", .kind = EditorKind::Upper}},
    .newDefaults = {{"Estado", "AC"}, {"TipoGlosa", "N"}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbRadicado", .message = "No se ha especificado Radicado de Correspondencia"},
                 {.objectName = "dbFechaRad", .message = "No se ha especificado Fecha de Radicado en Correspondencia"},
                 {.objectName = "dbCodigoFdo", .message = "No se ha especificado Entidad que genera las Glosas"},
                 {.objectName = "dbRadicaEnt", .message = "No se ha especificado Radicado enviado por la Entidad"},
                 {.objectName = "dbFechaEnt", .message = "No se ha especificado la Fecha de Radicado en la Entidad"}},
    .checks = {kEntidad},
    .saveMethod = "ActualizarRadicadoGlosa",
    .saveClass = "THospital",
    .resultName = "Radicado",
};

QString texto(TClientDataSet* ARec, const char* AField)
{
    const TField* f = ARec && ARec->Active() ? ARec->FindField(QString::fromLatin1(AField)) : nullptr;
    return f ? f->AsString() : QString();
}

} // namespace

TfrmObjectionFilingsEdit::TfrmObjectionFilingsEdit(QObject* AOwner) : CatalogEditorForm(kEdit, AOwner)
{
    resize(560, 330);
}

void TfrmObjectionFilingsEdit::afterBuild()
{
    DataEditor* numero = editor(QStringLiteral("dbRadicaEnt"));
    if (!numero)
        return;
    auto previous = numero->OnValidate;
    numero->OnValidate = [this, previous](QVariant& AValue, QString& AErrorText, bool& AError) {
        if (previous)
            previous(AValue, AErrorText, AError);
        if (AError)
            return;
        try {
            dbRadicaEntPropertiesValidate(AValue.toString().trimmed());
        } catch (const std::exception& e) {
            AErrorText = QString::fromUtf8(e.what());
            AError = true;
        }
    };
}

void TfrmObjectionFilingsEdit::dbRadicaEntPropertiesValidate(const QString& ANumero)
{
    if (ANumero.isEmpty())
        return;
    TClientDataSet* rec = tbRegistro();
    DataEditor* entidad = editor(QStringLiteral("dbCodigoFdo"));
    if (!entidad || entidad->displayValue().toString().trimmed().isEmpty())
        throw AppError(QStringLiteral("Especifique la Entidad del Radicado"));
    const TField* id = rec->FindField(QStringLiteral("EntidadId"));
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getVerificaRadicado"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("EntidadId"), int64_t(id && !id->IsNull() ? id->AsLargeInt() : 0));
        call->AddParam(QStringLiteral("RadicaEnt"), ANumero);
        takeReplyTable(call.client(), tbTrabajo(), nullptr, QStringLiteral("result"), true);
    }
    // Only a warning: the number stays and the filing can be saved.
    if (tbTrabajo()->Active() && !tbTrabajo()->IsEmpty())
        MessageService::instance().showMessage(QStringLiteral("El Radicado ") + ANumero +
                                               QStringLiteral(" ya se encuentra Registrado para esta Entidad"));
}

void TfrmObjectionFilingsEdit::afterLoad()
{
    CatalogEditorForm::afterLoad();
    TClientDataSet* fechaSys = dataset(QStringLiteral("tbFechaSys"));
    const TField* sys = fechaSys && fechaSys->Active() && !fechaSys->IsEmpty() ? fechaSys->FindField(QStringLiteral("FechaSys"))
                                                                                : nullptr;
    FFechaSys = sys && !sys->IsNull() ? sys->AsDateTime() : naive::now();
    // A filing no longer open is only shown.
    if (FOperacion() == rcMod && texto(tbRegistro(), "Estado") != QLatin1String("AC"))
        setOperation(rcCon);
    switch (FOperacion()) {
    case rcAdd:
        // The new record was written before the server's day was known.
        if (TClientDataSet* rec = tbRegistro(); rec->Active() && !rec->IsEmpty()) {
            rec->Edit();
            onNewRecord(*rec);
            rec->Post();
        }
        setFieldShown(QStringLiteral("CausaAnul"), false);
        break;
    case rcMod:
        setFieldShown(QStringLiteral("CausaAnul"), false);
        break;
    case rcAnl: {
        FAnulando = true;
        setCaption(QStringLiteral("Anular ") + spec().caption + QStringLiteral("?"));
        setControlEnabled(tsCaptura(), false);
        tsCaptura()->setEnabled(true);
        QWidget* causa = requireControl(QStringLiteral("dbCausaAnul"));
        causa->setEnabled(true);
        setControlEnabled(causa, true);
        // The cause's caption is active with its box, not greyed out with the rest.
        if (QWidget* caption = findChild<QWidget*>(QStringLiteral("lbCausaAnul")))
            caption->setEnabled(true);
        setFocusCtl(causa);
        break;
    }
    default:
        // A view: nothing can be accepted and the page is read only.
        setFieldShown(QStringLiteral("CausaAnul"), !texto(tbRegistro(), "CausaAnul").isEmpty());
        setControlReadOnly(tsCaptura(), true);
        btAceptar()->setEnabled(false);
        break;
    }
}

void TfrmObjectionFilingsEdit::onNewRecord(TClientDataSet& rec)
{
    CatalogEditorForm::onNewRecord(rec);
    const QDateTime dia = FFechaSys.isValid() ? naive::dateTime(FFechaSys.date()) : naive::today();
    for (const char* f : {"FechaRad", "FechaEnt"})
        if (TField* fecha = rec.FindField(QString::fromLatin1(f)))
            fecha->SetAsDateTime(dia);
}

void TfrmObjectionFilingsEdit::extraChecks()
{
    CatalogEditorForm::extraChecks();
    if (!FAnulando)
        return;
    QWidget* causa = requireControl(QStringLiteral("dbCausaAnul"));
    VerificarRequerido(causa, QStringLiteral("No se ha especificado el motivo de anulación del radicado"));
    if (texto(tbRegistro(), "CausaAnul").trimmed().size() < kCausaMinima)
        RaiseException(causa, kCausaCorta);
}

void TfrmObjectionFilingsEdit::ActualizarFechaLimit()
{
    TClientDataSet* rec = tbRegistro();
    TField* limite = rec->FindField(QStringLiteral("FechLimite"));
    const TField* fecha = rec->FindField(QStringLiteral("FechaRad"));
    if (!limite || !fecha || fecha->IsNull())
        return;
    const QDate dia = workingDaysDeadline(fecha->AsDateTime().date(), filingAnswerDays(texto(rec, "TipoGlosa")));
    rec->Edit();
    limite->SetAsDateTime(QDateTime(dia, QTime(0, 0)));
    rec->Post();
}

void TfrmObjectionFilingsEdit::beforeSave()
{
    ActualizarFechaLimit();
}

void TfrmObjectionFilingsEdit::afterSave()
{
    // A void comes back to the list as a change: the row stays, as the server returned it.
    if (FAnulando) {
        AddResultParam(QStringLiteral("Radicado"), tbTrabajo(), true);
        AddResultParam(QStringLiteral("Operacion"), int(rcMod));
    }
    CatalogEditorForm::afterSave();
}

QUORLA_REGISTER_FORM(TfrmObjectionFilingsEdit);
