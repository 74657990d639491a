#pragma once
// What every test of the PatientAdmission module starts from: the module fixture over
// "PATIENTADMISSION.BPL", a work place in the session, the clock at 1 March 2024, the
// generic form double for the forms of other modules and the ones still to come, and
// the server's replies written compactly.
//
//   workPlace(3, 7, "U", "");
//   reply("THospital.getIngresos", ingresos({{{"IngresoId", 1520}, {"Estado", "AC"}}}));
//   TfrmBase* list = open("TfrmPatientAdmissionView");
//   TfrmBase* record = openRecord({"Operacion=0"});
//   EXPECT_EQ(typeInto(record, "dbMotivo", "DOLOR"), "");
#include "framework/formfoundation/FormRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/FormDrivingFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QVariantMap>

#include <ostream>
#include <string>

namespace padm {

namespace fd = formdriver;
using formdriver::Reply;
using naive::dateTime;

inline constexpr const char* kLibrary = "PATIENTADMISSION.BPL";

inline std::string s(const QString& q) { return q.toStdString(); }

using formdriver::rowsJson;
inline QByteArray table(const QString& name, const QStringList& columns, const QList<QVariantMap>& rows,
                        Reply reply = {})
{
    return reply.member(name, rowsJson(columns, rows));
}

// The admission list's columns, as getIngresos sends them.
inline const QStringList kIngresosColumns = {
    "IngresoId:I",   "HistoriaId:I",  "TipoDoc:S5",     "NumeroNit:S20", "NombreBen:S120", "Estado:S2",
    "TipoSerId:S2",  "TipoSerOt:S2",  "TipoAtenId:S1",  "Triage:S1",     "ConsultaId:I",   "RemisionEnt:I",
    "CamaId:I",      "CodigoCama:S10", "HoraEnt:D",     "HoraSal:D",     "FechaEnt:D",     "FechaSal:D",
    "FechaNac:D",    "SexoMF:S1",     "Motivo:M",       "MotivoTrge:M",  "Observacion:M",  "NombreMed:S120",
    "NombreEsp:S80", "NombreUbc:S80", "ContratoNro:S20", "NombreFdo:S120", "NombreReg:S40", "FechaAdm:D",
    "CodigoSede:S10", "CitaId:I",     "TipoDocId:S5",   "Documento:I",   "FechaCrea:D",    "Novedades:M",
    "AnexosId:I",    "Rcaida:S1",     "CodigoPyP:S10",  "AutorizaNro:S30", "NombreUsr:S80", "Telefono:S40",
    "TelefonoCita:S40", "FechaCta:D", "Modalidad:S2",
};

inline QByteArray ingresos(const QList<QVariantMap>& rows)
{
    Reply r;
    r.member("result", rowsJson(kIngresosColumns, rows));
    return r.table("TipoServicio", {"TipoSerId:S2", "NombreTSer"},
                   {{"U", "URGENCIAS"}, {"O", "OBSERVACION"}, {"E", "CONSULTA EXTERNA"}});
}

// The admission record's structures, as getIngresoParam sends them.
inline const QStringList kIngresoColumns = {
    "IngresoId:I",   "HistoriaId:I",   "TipoDoc:S5",      "NumeroNit:S20",  "NombreBen:S120", "SexoMF:S1",
    "FechaNac:D",    "NivelVinc:S2",   "Direccion:S80",   "Telefono:S40",   "TipoSerId:S2",   "SedeId:I",
    "UbicacionId:I", "FechaEnt:D",     "HoraEnt:D",       "FechaSal:D",     "HoraSal:D",      "TipoAtenId:S1",
    "EntidadId:I",   "CodigoFdo:S20",  "NombreFdo:S120",  "Regimen:S2",     "ContratoId:I",   "ContratoNro:S20",
    "RequiereAut:S1", "IndVale:S1",    "IndValidacion:S1", "AutorizaNro:S30", "ValeNro:S30",  "Validacion:S30",
    "ProgPyPId:I",   "NombrePyP:S120", "CitaId:I",        "MedicoId:I",     "Motivo:M",       "MotivoTrge:M",
    "Observacion:M", "SinTriage:S1",   "Triage:I",        "ConsultaId:I",   "Embarazada:S1",  "Rcaida:S1",
    "Responsable:S80", "ParentescoRsp:S40", "TelefonoRsp:S40", "Acompanante:S80", "Estado:S2",
};
// The admission's service lines, as getIngresoParam sends them ("Detalle").
inline const QStringList kDetalleColumns = {
    "ItemId:I",      "IngresoId:I",   "ContratoId:I",  "EntidadId:I",     "PrecioId:I",      "TipoSerId:S2",
    "ProgPyPId:I",   "RegistroId:I",  "Etapa:S60",     "ProductoId:I",    "CodigoProd:S20",  "NombreProd:S120",
    "TipoRegId:S2",  "GrupoSerId:I",  "Concepto:S2",   "CodigoTar:S10",   "Descripcion:S120", "Cantidad:C",
    "ValorUNT:C",    "PorcenCGO:C",   "ValorTOT:C",    "ValorCGO:C",      "ValorUSR:C",      "ValorEPS:C",
    "ValorIPS:C",    "ValorOFR:C",    "MedicoId:I",    "CodigoUsr:S20",   "NombreUsr:S80",   "OrdenaId:I",
    "CodigoOrd:S20", "NombreOrd:S80", "ProyectoId:I",  "CodigoProy:S20",  "NombreProy:S80",  "Estado:S2",
    "NovedadId:I",   "FormID:I",
};
inline const QStringList kRemisionColumns = {
    "RemisionId:I", "IngresoId:I", "EntidadId:I", "CodigoFdo:S20", "NombreFdo:S120", "EspecialId:I",
    "EspecialOt:I", "Diagnostico:S10", "NombreDiag:S200", "Embarazada:S1",
};

// getIngresoParam: the admission row (none for a new one), its referral, the server's
// time and the company row.
inline QByteArray ingresoParam(const QList<QVariantMap>& ingreso, const QDateTime& fechaSys,
                               const QList<QVariantMap>& remision = {}, const QString& empresaParams = {},
                               int tiempoEvl = 0, const QList<QVariantMap>& detalle = {})
{
    Reply out;
    out.member("result", rowsJson(kIngresoColumns, ingreso));
    out.member("Detalle", rowsJson(kDetalleColumns, detalle));
    out.member("Remision", rowsJson(kRemisionColumns, remision));
    out.table("TiposSer", {"TipoSerId:S2", "NombreTSer"},
              {{"U", "URGENCIAS"}, {"E", "CONSULTA EXTERNA"}, {"H", "HOSPITALIZACION"}, {"C", "GENERAL"}});
    out.table("Regimenes", {"Regimen:S2", "NombreReg"}, {{"C", "CONTRIBUTIVO"}, {"S", "SUBSIDIADO"}});
    out.table("Especialidad", {"EspecialId:I", "NombreEsp"}, {{1, "MEDICINA GENERAL"}, {2, "PEDIATRIA"}});
    out.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
    out.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C", "Params:M"},
              {{1, "CLINICA SAN RAFAEL", tiempoEvl, empresaParams}});
    return out;
}

// A patient as getBeneficiXNitUrg sends it, with complete demographic data unless changed.
inline QVariantMap paciente(const QString& tipoDoc, const QDateTime& nacimiento, const QVariantMap& more = {})
{
    QVariantMap p{{"HistoriaId", 12},       {"TipoDoc", tipoDoc},        {"NumeroNit", "1098765"},
                  {"NombreBen", "LUISA FERNANDA ROJAS"}, {"SexoMF", "F"}, {"FechaNac", nacimiento},
                  {"Fallecido", "N"},        {"CiudadId", 68001},         {"OcupacId", 9},
                  {"NivEducacion", 3},       {"GrupoEtnia", 6},           {"TipoAtenId", "C"},
                  {"EntidadId", 40},         {"CodigoFdo", "EPS010"},     {"NombreFdo", "SANITAS EPS"},
                  {"Regimen", "C"},          {"Direccion", "CALLE 45 # 12-30"}, {"Telefono", "3001234567"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        p.insert(it.key(), it.value());
    return p;
}
inline const QStringList kPacienteColumns = {
    "HistoriaId:I", "TipoDoc:S5", "NumeroNit:S20", "NombreBen:S120", "SexoMF:S1", "FechaNac:D", "Fallecido:S1",
    "FechaDef:D", "CiudadId:I", "OcupacId:I", "NivEducacion:I", "GrupoEtnia:I", "TipoAtenId:S1", "EntidadId:I",
    "CodigoFdo:S20", "NombreFdo:S120", "Regimen:S2", "Direccion:S80", "Telefono:S40",
};
inline QByteArray pacienteReply(const QList<QVariantMap>& rows, const QList<QVariantMap>& urgencias = {})
{
    Reply r;
    r.member("result", rowsJson(kPacienteColumns, rows));
    return r.member("Urgencias", rowsJson({"IngresoId:I", "HoraSal:D"}, urgencias));
}

inline const QStringList kContratoColumns = {
    "ContratoId:I", "ContratoNro:S20", "EntidadId:I", "CodigoFdo:S20", "NombreFdo:S120", "Objeto:S200",
    "RequiereAut:S1", "IndVale:S1", "IndValidacion:S1", "Regimen:S2", "Alcance:S1", "PrecioId:I",
};
inline QVariantMap contrato(int id, const QString& numero, const QString& alcance, const QVariantMap& more = {})
{
    QVariantMap c{{"ContratoId", id},   {"ContratoNro", numero}, {"EntidadId", 40},       {"CodigoFdo", "EPS010"},
                  {"NombreFdo", "SANITAS EPS"}, {"Objeto", "SERVICIOS DE SALUD " + numero},
                  {"RequiereAut", "N"}, {"IndVale", "N"},        {"IndValidacion", "N"}, {"Regimen", "C"},
                  {"Alcance", alcance}, {"PrecioId", 3}};
    for (auto it = more.begin(); it != more.end(); ++it)
        c.insert(it.key(), it.value());
    return c;
}

// A booked appointment, as getBeneCitasVigentes and getCitaBeneficiario send it.
inline const QStringList kCitaColumns = {
    "CitaId:I",     "FechaIni:D",   "FechaCta:D",   "PersonalId:I", "CodigoUsr:S20", "NombreUsr:S80",
    "ContratoId:I", "AutorizaNro:S30", "AutorizaPnd:S1", "Descripcion:S200", "ProgPyPId:I", "SedeId:I",
    "CodigoProd:S20", "Nombreprod:S120", "NombreEsp:S80",
};

inline const QStringList kProgramaColumns = {
    "ProgPyPId:I", "CodigoPyP:S10", "NombrepyP:S120", "Alcance:S1", "Estado:S2", "EdadIni:I", "EdadFin:I",
    "GrupoEdad:S40", "IndSexo:S1", "IndEdad:S1",
};

class PatientAdmissionFixture : public moduletest::FormDrivingFixture {
protected:
    PatientAdmissionFixture() : FormDrivingFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::reset();
        for (const char* cls : {"TfrmBeneficiariesEdit",
                                "TfrmClinicalRecordViewerHPyP"})
            if (!FormRegistry::isRegistered(QString::fromLatin1(cls)))
                picklists::installDouble(QString::fromLatin1(cls));
        dm->svrParams().setValue(QStringLiteral("UsuarioId"), QStringLiteral("15"));
        workPlace(3, 7, QStringLiteral("U"), QString());
        permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,UBC=S,MED=S,TRG=S,DSG=S,PRN=S"));
        // A consultation patient without current appointments unless a test books some.
        reply("THospital.getBeneCitasVigentes", table("result", kCitaColumns, {}));
    }

    // The session's work place (the sign-in's parameters row).
    void workPlace(int sede, int ubicacion, const QString& tipoSer, const QString& perfil)
    {
        TClientDataSet* prm = dm->tbSessionPrm;
        prm->Close();
        prm->FieldDefs().Clear();
        prm->FieldDefs().Add(QStringLiteral("SedeId"), ftInteger);
        prm->FieldDefs().Add(QStringLiteral("UbicacionId"), ftInteger);
        prm->FieldDefs().Add(QStringLiteral("TipoSerId"), ftString, 2);
        prm->FieldDefs().Add(QStringLiteral("PerfilSld"), ftString, 2);
        prm->CreateDataSet();
        prm->AppendRecord({sede, ubicacion, tipoSer, perfil});
    }

    // Opens a form the server refuses to load: the refusal's text, as the opening raised it
    // or as it was shown.
    QString refusedOpening(const QString& className, const QStringList& lines)
    {
        QString refusal;
        try {
            if (TfrmBase* f = open(className, lines))
                f->Close(mrCancel);
        } catch (const AppError& e) {
            refusal = e.message();
        }
        return refusal.isEmpty() ? messages.texts().join('\n') : refusal;
    }

    // The admission record opened as the list opens it (a tab with those lines).
    TfrmBase* openRecord(const QStringList& lines) { return open(QStringLiteral("TfrmPatientAdmissionEdit"), lines); }

    ManualClock clock{dateTime(2024, 3, 1, 8, 0)};
    ScopedClock scopedClock{clock};
};

// A new consultation ("E") admission of the patient 12 on the contract 31, for the tests of
// its service lines.
class ConsultationAdmissionFixture : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        workPlace(3, 7, QStringLiteral("E"), QString());
        reply("THospital.getIngresoParam", ingresoParam({}, dateTime(2024, 3, 1, 9, 0)));
        reply("THospital.getContratosBen", table("result", kContratoColumns, {contrato(31, "C-2024-01", "M")}));
        reply("THospital.getProgramasPyP", table("result", kProgramaColumns, {}));
        reply("THospital.getBeneficiXNitUrg", pacienteReply({paciente("CC", dateTime(1990, 5, 4))}));
    }

    // The admission opened new with its patient (and so its contract) chosen.
    TfrmBase* admission()
    {
        TfrmBase* record = openRecord({"Operacion=0", "IngresoId=0"});
        EXPECT_NE(record, nullptr) << s(messages.texts().join('\n'));
        if (record) {
            EXPECT_EQ(typeInto(record, "dbHistoriaId", "1098765"), QString());
        }
        return record;
    }
};

} // namespace padm
