#pragma once
// What every test of the Beneficiaries module starts from: the module fixture over
// "BENEFICIARIES.BPL" (stand-in server, signed-in session, the module loaded from a
// program folder of the test's own, the test shell), the stand-in's replies for a list
// of patients and for one patient's record, and the ways a user drives the forms.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QPushButton>

#include <string>

namespace benef {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "BENEFICIARIES.BPL";

inline std::string s(const QString& q) { return q.toStdString(); }

// The columns of the patient list.
inline const QStringList kListaCols{"HistoriaId:I", "NumeroNit:S15", "TipoDoc:S2",     "NombreBen",     "SexoMF:S1",
                                    "FechaNac:D",   "CodigoFdo:S10", "NombreFdo",      "NombreReg",     "IdentidadGen:S1",
                                    "DiscFisica:S1", "DiscSensor:S1", "DiscIntelect:S1", "DiscPsiquica:S1", "Migrante:S1",
                                    "Desplazado:S1", "Retornado:S1", "VictimaConf:S1", "Cid9:S1",       "NroAnexos:I",
                                    "NombrePais",   "BloqueoCta:S1"};

// One list row: id, number, name, and the flags the derivations and styles read.
inline QVariantList filaLista(int id, const QString& nit, const QString& nombre, const QString& victima = "N",
                              const QString& cid9 = "N", int anexos = 0, const QString& bloqueo = "N")
{
    return {id,  nit, "CC", nombre, "F", naive::dateTime(1990, 2, 1), "EPS001", "SALUD TOTAL", "CONTRIBUTIVO", "F",
            "N", "N", "N",  "N",    "N", "N",                          "N",      victima,       cid9,           anexos,
            "COLOMBIA", bloqueo};
}

inline QByteArray lista(const QList<QVariantList>& rows)
{
    return Reply().table("result", kListaCols, rows);
}

// The fields of one beneficiary's record.
inline const QStringList kTerceroCols{
    "HistoriaId:I",  "NumeroNit:S15", "TipoDoc:S2",     "Apellido1:S30",    "Apellido2:S30",  "Nombre1:S30",
    "Nombre2:S30",   "NombreBen",     "Direccion",      "Telefono:S20",     "Ubicacion:S1",   "CiudadId:S10",
    "NombreCiudad",  "Region",        "BarrioId:S10",   "CodigoOcup:S10",   "OcupacId:I",     "NombreOcup",
    "NivEducacion:S2", "GrupoEtnia:I", "NombreEtnia",   "FechaNac:D",       "SexoMF:S1",      "CodigoFdo:S10",
    "EntidadId:I",   "NombreFdo",     "Regimen:S2",     "NivelVinc:S2",     "TipoAfiliacion:S1", "Fallecido:S1",
    "FechaDef:D",    "EMail",         "EstadoCivil:S1", "Contacto",         "TelefonoCnt:S20", "FichaSBen:S20",
    "Puntaje:S10",   "FechaModSB:D",  "FechaIngSB:D",   "Migrante:S1",      "Desplazado:S1",  "Retornado:S1",
    "VictimaConf:S1", "DiscFisica:S1", "DiscSensor:S1", "DiscIntelect:S1",  "DiscPsiquica:S1", "Cid9:S1",
    "IdentidadGen:S1", "TipoSangre:S3", "AceptaSms:S1", "FechaASms:D",      "TipoPoblacion:S1"};

// A complete record of patient 12, ANA PEREZ, born on 1 February 1990, that saves as it is.
inline QVariantMap terceroAna()
{
    return {{"HistoriaId", 12},           {"NumeroNit", "52123456"},  {"TipoDoc", "CC"},
            {"Apellido1", "PEREZ"},       {"Apellido2", "GOMEZ"},     {"Nombre1", "ANA"},
            {"Nombre2", ""},              {"NombreBen", "ANA PEREZ"}, {"Direccion", "CALLE 5 10 20"},
            {"Telefono", "3001234567"},   {"Ubicacion", "U"},         {"CiudadId", "11001"},
            {"NombreCiudad", "BOGOTA"},   {"Region", "CUNDINAMARCA"}, {"BarrioId", "7"},
            {"CodigoOcup", "2411"},       {"OcupacId", 40},           {"NombreOcup", "CONTADORA"},
            {"NivEducacion", "9"},        {"GrupoEtnia", 6},          {"FechaNac", naive::dateTime(1990, 2, 1)},
            {"SexoMF", "F"},              {"CodigoFdo", "EPS001"},    {"EntidadId", 3},
            {"NombreFdo", "SALUD TOTAL"}, {"Regimen", "C"},           {"NivelVinc", "1"},
            {"TipoAfiliacion", "C"},      {"Fallecido", "N"},         {"EstadoCivil", "S"}};
}

inline QVariantList filaTercero(const QVariantMap& values)
{
    return fd::rowOf(kTerceroCols, values);
}

inline const QStringList kContratoCols{"ContratoId:I", "ContratoNro:S20", "CodigoFdo:S10", "NombreFdo", "Objeto", "NombreUsr"};

// The reply of GetBeneficiarioTipoDoc: the record (none for a new patient), its contracts,
// the company's confirmation setting.
inline QByteArray registro(const QList<QVariantMap>& tercero, const QList<QVariantList>& contratos = {},
                           const QString& indConfBen = "N")
{
    QList<QVariantList> rows;
    for (const QVariantMap& t : tercero)
        rows << filaTercero(t);
    return Reply()
        .table("result", kTerceroCols, rows)
        .table("TipoDoc", {"TipoDocId:S2", "NombreTipoDc"},
               {{"CC", "CEDULA DE CIUDADANIA"}, {"TI", "TARJETA DE IDENTIDAD"}, {"RC", "REGISTRO CIVIL"},
                {"CN", "CERTIFICADO DE NACIDO VIVO"}, {"MS", "MENOR SIN IDENTIFICACION"}})
        .table("Regimen", {"Regimen:S2", "NombreReg"}, {{"C", "CONTRIBUTIVO"}, {"S", "SUBSIDIADO"}})
        .table("Contrato", kContratoCols, contratos)
        .table("Afiliacion", {"CodigoFdo:S10", "NombreFdo", "FechaAfl:D", "FechaDes:D", "Regimen:S1"}, {})
        .table("Empresa", {"IndConfBen:S1"}, {{indConfBen}})
        .table("NivelVinc", {"NivelVinc:S2", "NombreNiv"}, {{"1", "NIVEL 1"}, {"2", "NIVEL 2"}});
}

class BeneficiariesFixture : public moduletest::ModuleFixture {
protected:
    BeneficiariesFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::install();
        reply("THospital.getBeneficiarios", lista({}));
        reply("THospital.GetBeneficiarioTipoDoc", registro({terceroAna()}));
        reply("THospital.getBarriosXCiudad", Reply().table("result", {"BarrioId:S10", "NombreBarrio"},
                                                           {{"7", "CHAPINERO"}, {"3", "ALAMOS"}}));
        reply("THospital.ActualizarBeneficiario",
              Reply().table("result", kTerceroCols, {filaTercero(terceroAna())}));
        permisos(QStringLiteral("RUN=S,MOD=S,BLQ=S,FLL=S,ADC=S,DEC=S,NIT=S"));
    }
    void TearDown() override
    {
        picklists::reset();
        ModuleFixture::TearDown();
    }

    // --- The list ---
    CatalogListForm* openList(const QStringList& lines = {})
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmBeneficiariesView"), lines));
    }
    static bool enabled(CatalogListForm* list, const QString& action)
    {
        Action* a = list->acManager->find(action);
        if (!a)
            return false;
        a->update();
        return a->isEnabled();
    }

    // --- The editor ---
    TfrmBase* openEditor(int operacion = 1, int historiaId = 12)
    {
        return open(QStringLiteral("TfrmBeneficiariesEdit"),
                    {QStringLiteral("Operacion=%1").arg(operacion), QStringLiteral("HistoriaId=%1").arg(historiaId)});
    }
    static TClientDataSet* tercero(TfrmBase* f) { return fd::find<TClientDataSet>(f, QStringLiteral("tbTercero")); }
    // Writes a field of the edited record as the editors do.
    static void set(TfrmBase* f, const QString& field, const QVariant& value)
    {
        TClientDataSet* t = tercero(f);
        if (t->State() == dsBrowse)
            t->Edit();
        t->FieldByName(field)->SetValue(value);
        t->Post();
    }
    // Presses "Aceptar": the messages it showed (none when it saved).
    QStringList aceptar(TfrmBase* f)
    {
        const int before = int(messages.entries().size());
        fd::clickButton(f, QStringLiteral("btAceptar"));
        QStringList shown;
        for (int i = before; i < int(messages.entries().size()); ++i)
            shown << messages.entries()[size_t(i)].text;
        return shown;
    }
    // Types into an editor and leaves it, so its check runs; the message it refused with.
    static QString teclear(TfrmBase* f, const QString& control, const QString& text) { return typeAndLeave(f, control, text); }
};

} // namespace benef
