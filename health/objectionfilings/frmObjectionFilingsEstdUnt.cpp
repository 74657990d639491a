#include "health/objectionfilings/frmObjectionFilingsEstdUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "health/objectionfilings/dmObjectionFilingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

const CatalogEditorSpec kEstd{
    .formClass = "TfrmObjectionFilingsEstd",
    .caption = "Cerrar Radicado",
    .page = " Cerrar Radicado ",
    .dataModule = makeObjectionFilingsData,
    .keys = {"RadicaId", {"EstadoCur", EditorKey::Str}},
    .load = {.method = "getRadicadoCierre", .params = {ctx("RadicaId")}, .cls = "THospital"},
    .fields = {{.objectName = "dbRadicaRta", .field = "RadicaRta", .label = "&Nro Respuesta :", .kind = EditorKind::Upper},
               {.objectName = "dbFechaRta", .field = "FechaRta", .label = "&Fecha Respuesta :", .kind = EditorKind::Date},
               {.objectName = "dbEnviadoPor", .field = "EnviadoPor", .label = "&Enviada por :", .kind = EditorKind::Upper},
               {.objectName = "dbGuiaNro", .field = "GuiaNro", .label = "&Guía de Envío :", .kind = EditorKind::Upper},
               {.objectName = "dbCajaNro", .field = "CajaNro", .label = "Número &caja Archivo :", .kind = EditorKind::Upper}},
    .required = {{.objectName = "dbRadicaRta", .message = "No se ha especificado Radicado de Respuesta a la Entidad"},
                 {.objectName = "dbFechaRta", .message = "No se ha especificado Fecha de Radicado en Correspondencia"}},
    .saveMethod = "CerrarRadicadoGlosa",
    .saveParams = {{.src = SaveParam::Registro}, {.src = SaveParam::Key, .name = "EstadoCur"}},
    .saveClass = "THospital",
    .resultName = "Radicado",
};

} // namespace

TfrmObjectionFilingsEstd::TfrmObjectionFilingsEstd(QObject* AOwner) : CatalogEditorForm(kEstd, AOwner)
{
    resize(500, 280);
}

void TfrmObjectionFilingsEstd::doCreateForm(StringList& AParams)
{
    // The list's operation line is not this dialog's: the filing is always changed, and
    // handed back as such.
    StringList params;
    for (int i = 0; i < AParams.count(); ++i)
        if (!AParams[i].startsWith(QLatin1String("Operacion="), Qt::CaseInsensitive))
            params.add(AParams[i]);
    params.add(QStringLiteral("Operacion=%1").arg(int(rcMod)));
    CatalogEditorForm::doCreateForm(params);
}

void TfrmObjectionFilingsEstd::afterBuild()
{
    cbParcial = new CheckBox(QStringLiteral("Cerrado Parcial - Pendiente confirmación"), tsCaptura(), QStringLiteral("cbParcial"));
    if (auto* grid = qobject_cast<QGridLayout*>(tsCaptura()->layout()))
        grid->addWidget(cbParcial, grid->rowCount(), 1);
}

void TfrmObjectionFilingsEstd::afterLoad()
{
    CatalogEditorForm::afterLoad();
    TClientDataSet* rec = tbRegistro();
    const TField* estado = rec->Active() && !rec->IsEmpty() ? rec->FindField(QStringLiteral("Estado")) : nullptr;
    const QString s = estado ? estado->AsString() : QString();
    setKey(QStringLiteral("EstadoCur"), s);
    const bool abierto = s == QLatin1String("AC");
    FParcialOfrecido = abierto;
    cbParcial->setVisible(abierto);
    cbParcial->setChecked(abierto);
    if (s == QLatin1String("CE"))
        setControlReadOnly(tsCaptura(), true);
    btAceptar()->setEnabled(abierto || s == QLatin1String("SU"));
}

bool TfrmObjectionFilingsEstd::parcial() const
{
    return FParcialOfrecido && cbParcial->Checked();
}

void TfrmObjectionFilingsEstd::extraChecks()
{
    CatalogEditorForm::extraChecks();
    // Closed wholly: the sending of the answer is recorded too.
    if (parcial())
        return;
    VerificarRequerido(requireControl(QStringLiteral("dbEnviadoPor")),
                       QStringLiteral("No se ha especificado la Empresa de envío de la respuesta"));
    VerificarRequerido(requireControl(QStringLiteral("dbGuiaNro")), QStringLiteral("No se ha especificado número de guía"));
}

void TfrmObjectionFilingsEstd::beforeSave()
{
    TClientDataSet* rec = tbRegistro();
    if (TField* estado = rec->FindField(QStringLiteral("Estado"))) {
        rec->Edit();
        estado->SetAsString(parcial() ? QStringLiteral("SU") : QStringLiteral("CE"));
        rec->Post();
    }
}

QUORLA_REGISTER_FORM(TfrmObjectionFilingsEstd);
