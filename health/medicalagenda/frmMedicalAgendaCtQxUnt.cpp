#include "health/medicalagenda/frmMedicalAgendaCtQxUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldInt;
using FormHelpers::fieldText;

TfrmMedicalAgendaCtQx::TfrmMedicalAgendaCtQx(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMedicalAgendaCtQx"));
    setCaption(QStringLiteral("Asignar Quirófano"));
    resize(640, 420);
    buildComponents();
}

void TfrmMedicalAgendaCtQx::buildComponents()
{
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    auto* layout = new QVBoxLayout(this);
    pnDatos = new QWidget(this);
    pnDatos->setObjectName(QStringLiteral("pnDatos"));
    auto* g = new QGridLayout(pnDatos);
    int row = 0;
    const auto caption = [&](const char* text, QWidget* buddy) {
        auto* l = new Label(QString::fromUtf8(text), pnDatos);
        l->setBuddy(buddy);
        g->addWidget(l, row, 0);
    };
    const auto lookup = [&](const char* text, LookupComboBox*& box, const char* name, const char* field, Label*& label,
                            const char* labelName, const char* nameField) {
        box = new LookupComboBox(pnDatos, QString::fromLatin1(name));
        box->Properties().CharCase = TEditCharCase::ecUpperCase;
        box->setDataBinding(dsRegistro, QLatin1String(field));
        label = new Label({}, pnDatos, QString::fromLatin1(labelName));
        label->setDataBinding(dsRegistro, QLatin1String(nameField));
        caption(text, box);
        g->addWidget(box, row, 1);
        g->addWidget(label, row, 2, 1, 3);
        ++row;
    };
    lookup("&Profesional :", dbCodigoUsr, "dbCodigoUsr", "CodigoUsr", lbNombreUsr, "lbNombreUsr", "NombreUsr");
    lookup("&Identificación :", dbBeneficiId, "dbBeneficiId", "NumeroNit", lbNombreBen, "lbNombreBen", "NombreBen");
    lookup("&Servicio :", dbCodigoProd, "dbCodigoProd", "CodigoProd", lbNombreProd, "lbNombreProd", "NombreProd");
    const auto fechaHora = [&](const char* text, DateEdit*& fecha, const char* fechaName, const char* fechaField,
                               TimeEdit*& hora, const char* horaName, const char* horaField) {
        fecha = new DateEdit(pnDatos, QString::fromLatin1(fechaName));
        fecha->setDataBinding(dsRegistro, QLatin1String(fechaField));
        hora = new TimeEdit(pnDatos, QString::fromLatin1(horaName));
        hora->setDisplayFormat(QStringLiteral("HH:mm"));
        hora->setDataBinding(dsRegistro, QLatin1String(horaField));
        caption(text, fecha);
        g->addWidget(fecha, row, 1);
        g->addWidget(hora, row, 2);
        ++row;
    };
    fechaHora("Fecha &Inicio :", dbFechaIni, "dbFechaIni", "FechaIni", dbHoraIni, "dbHoraIni", "HoraIni");
    fechaHora("Fecha &Final :", dbFechaFin, "dbFechaFin", "FechaFin", dbHoraFin, "dbHoraFin", "HoraFin");
    dbTipoSerId = new ImageComboBox(pnDatos, QStringLiteral("dbTipoSerId"));
    dbTipoSerId->Items().Add(QStringLiteral("Ambulatorio"), QStringLiteral("A"));
    dbTipoSerId->Items().Add(QStringLiteral("Hospitalario"), QStringLiteral("H"));
    dbTipoSerId->setDataBinding(dsRegistro, QStringLiteral("TipoSerId"));
    caption("&Tipo Ingreso :", dbTipoSerId);
    g->addWidget(dbTipoSerId, row++, 1);
    dbFechaPreA = new DateEdit(pnDatos, QStringLiteral("dbFechaPreA"));
    dbFechaPreA->setDataBinding(dsRegistro, QStringLiteral("FechaPreA"));
    caption("Fecha &Preanestésia :", dbFechaPreA);
    g->addWidget(dbFechaPreA, row++, 1);
    dbDescripcion = new Memo(pnDatos, QStringLiteral("dbDescripcion"));
    dbDescripcion->setDataBinding(dsRegistro, QStringLiteral("Descripcion"));
    caption("&Observación :", dbDescripcion);
    g->addWidget(dbDescripcion, row++, 1, 1, 4);
    g->setColumnStretch(4, 1);
    layout->addWidget(pnDatos, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    FPickLists = new PickListOpener(*this, {PickBinding{.objectName = QStringLiteral("dbCodigoProd"),
                                                        .library = QStringLiteral("PRODUCTCATALOG.BPL"),
                                                        .cls = QStringLiteral("TfrmProductCatalogView")}});
    FPickLists->beforeWrite = [this](const PickBinding&) {
        if (dmLocal && dmLocal->tbRegistro->State() == dsBrowse)
            dmLocal->tbRegistro->Edit();
    };
}

void TfrmMedicalAgendaCtQx::bindChecks()
{
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    TdmMedicalAgenda* dm = dmLocal;
    env.dataset = [dm](const QString&) { return dm->tbTrabajo; };
    env.record = dmLocal->tbRegistro;
    env.form = this;

    bindCodeCheck(*dbCodigoUsr, professionalCheck(QStringLiteral("dbCodigoUsr"), HealthTexts::IdentificacionNoEncontrada,
                                                  QStringLiteral("MedicoId"), QStringLiteral("NombreUsr")),
                  env);
    QPointer<TfrmMedicalAgendaCtQx> self(this);
    CodeCheck paciente = patientCheck(QStringLiteral("dbBeneficiId"), QString(), [self] {
        // The document type of the drop-down's row of this very number.
        const QVariant tipo = self && self->FFindHosp ? self->FFindHosp->highlightedValue(self->dbBeneficiId, 1) : QVariant();
        return tipo.isNull() ? QString() : tipo.toString();
    });
    paciente.refusals = {{.kind = CodeRefusal::NoRow, .message = HealthTexts::IdentificacionNoEncontrada},
                         {.kind = CodeRefusal::FieldIn,
                          .field = QStringLiteral("BloqueoCta"),
                          .values = {QStringLiteral("S")},
                          .message = QStringLiteral("El usuario especificado se encuentra bloqueado para Asignación de nuevas Citas")}};
    paciente.assign = {{QStringLiteral("HistoriaId"), QStringLiteral("HistoriaId")}, {QStringLiteral("NombreBen"), QStringLiteral("NombreBen")}};
    bindCodeCheck(*dbBeneficiId, paciente, env);

    CodeCheck producto;
    producto.objectName = QStringLiteral("dbCodigoProd");
    producto.method = QStringLiteral("getProductoPrecioXCod");
    producto.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProd")}};
    producto.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El producto especificado no es válido")}};
    producto.assign = {{QStringLiteral("ProductoId"), QStringLiteral("ProductoId")}, {QStringLiteral("NombreProd"), QStringLiteral("NombreProd")}};
    producto.tagField = QStringLiteral("ProductoId");
    bindCodeCheck(*dbCodigoProd, producto, env);
}

void TfrmMedicalAgendaCtQx::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para asignar el quirófano."));
    dmLocal = new TdmMedicalAgenda(this);
    dmLocal->setConexion(*dm, true);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->BuscarBeneficiario(dbBeneficiId);
    FFindHosp->BuscarPersonal(dbCodigoUsr);
    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    FFindCont->BuscarProducto(dbCodigoProd);
    // Typing in the lookups starts once the form is built, whatever happened.
    FormHelpers::ScopeExit activar([this] {
        FFindHosp->setActive(true);
        FFindCont->setActive(true);
    });
    FOperacion = getRecOperation(AParams);
    FAgendaQxId = AParams.values(QStringLiteral("AgendaQxId")).trimmed().toInt();
    FSedeId = AParams.values(QStringLiteral("SedeId")).trimmed().toInt();
    FSalaId = AParams.values(QStringLiteral("SalaId")).trimmed().toInt();
    // The day travels as "dd/mm/yyyy" whatever the regional settings say.
    const QString fechaini = AParams.values(QStringLiteral("Fechaini")).trimmed();
    if (!TryStrToDateFmt(fechaini, QStringLiteral("dd/mm/yyyy"), FFechaini) && !TryStrToDateTime(fechaini, FFechaini))
        FFechaini = QDateTime();

    TClientDataSet* reg = dmLocal->tbRegistro;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCitaAgendaQx"), kAgendaServer);
        call->AddParam(QStringLiteral("AgendaQxId"), FAgendaQxId);
        call->getDataSet(reg);
    }
    if (!reg->Active())
        throw AppError(QStringLiteral("No se encontro el registro de la programación de cirugía"));
    if (FOperacion == rcAdd) {
        reg->EmptyDataSet();
        reg->Append();
        reg->FieldByName(QStringLiteral("SedeId"))->SetAsInteger(FSedeId);
        reg->FieldByName(QStringLiteral("SalaId"))->SetAsInteger(FSalaId);
        for (const char* f : {"FechaIni", "FechaFin"})
            if (FFechaini.isValid())
                reg->FieldByName(QLatin1String(f))->SetAsDateTime(FFechaini);
        reg->Post();
    } else if (reg->IsEmpty()) {
        throw AppError(QStringLiteral("No se encontro el registro de la programación de cirugía"));
    } else if (FOperacion == rcMod) {
        dbCodigoUsr->setTag(fieldInt(reg, QStringLiteral("MedicoId")));
        dbBeneficiId->setTag(fieldInt(reg, QStringLiteral("HistoriaId")));
        dbCodigoProd->setTag(fieldInt(reg, QStringLiteral("ProductoId")));
    } else if (FOperacion == rcDel) {
        pnDatos->setEnabled(false);
        setCaption(QStringLiteral("Retirar ") + Caption() + QStringLiteral("?"));
    }
    dsRegistro->SetDataSet(reg);
    bindChecks();
    setFocusCtl(FOperacion == rcDel ? static_cast<QWidget*>(btAceptar) : static_cast<QWidget*>(dbCodigoUsr));
}

void TfrmMedicalAgendaCtQx::btAceptarClick()
{
    VerificarOnExits(this);
    // A code its box refused (an unknown professional or product, a blocked patient) stays
    // in the box when the user goes on: it is checked again, and refused, before the surgery
    // is booked. A withdrawal sends the stored booking as it stands.
    if (FOperacion != rcDel)
        recheckCodeBoxes(this);
    VerificarRequerido(dbCodigoUsr, QStringLiteral("No se ha especificado un profesional quien realizará el Procedimiento"));
    VerificarRequerido(dbBeneficiId, QStringLiteral("No se ha especificado un Beneficiario a quien realizar el Procedimiento"));
    VerificarRequerido(dbCodigoProd, QStringLiteral("No se ha especificado el Procedimiento a realizar"));
    TClientDataSet* reg = dmLocal->tbRegistro;
    if (reg->State() != dsBrowse)
        reg->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarProgAgendaQx"), kAgendaServer);
        call->AddParam(QStringLiteral("Registro"), reg);
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        // Only this reply goes back: an earlier one left in the scratch set never does.
        dmLocal->tbTrabajo->Close();
        call->getDataSet(dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Agenda"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), int(FOperacion));
    // Booked or withdrawn: the dialog closes even when the agenda fails to take the row, or
    // a second "Aceptar" would send it again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmMedicalAgendaCtQx);
