#pragma once
// What the tests of the early-childhood and newborn records start from: a boy of 30
// months at the admission's entry (1 March 2024), the opening call's reply with its
// vaccination plan, EAD-3 items and scores and VALE lists, and a new record filled with
// what the save asks for; the childhood record's girl of 8 and the adolescent record's
// girl of 14 with their records' opening replies.
//
//   reply("THospital.getParamsFormPrimeraInf", primeraInfParams(nino(), {}));
//   TfrmBase* form = openFull();
#include "health/carerouteforms/tests/CareRouteFixture.h"

#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/PageControl.h"

namespace careroute {

inline const QString kPInf = QStringLiteral("TfrmCareRouteFormsPInf");
inline const char* const kAreasEad[] = {"MOTRICIDAD GRUESA", "MOTRICIDAD FINO ADAPTATIVA", "AUDICIÓN Y LENGUAJE", "PERSONAL SOCIAL"};
inline const char* const kCodArea[] = {"MGR", "MFA", "AAL", "APS"};

// A boy of 30 months at the admission's entry (1 March 2024).
inline QVariantMap nino(const QVariantMap& more = {})
{
    return ingreso(with({{"NombreBen", "SAMUEL ROJAS"}, {"TipoDoc", "RC"}, {"SexoMF", "M"}, {"FechaNac", dateTime(2021, 8, 25)}},
                        more));
}

inline Reply primeraInfReply(const QVariantMap& ing, const QList<QVariantMap>& novedad, int tiempoEvl = 0,
                             const QList<QVariantList>& campos = {}, const QList<QVariantList>& detalleEad = {})
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("PlanVacunas",
            {"VacunaId:I", "OrdenId:I", "EdadVacuna:S30", "GrupoVacuna:S30", "NombreVacuna:S60", "DosisVacuna:S20",
             "ProductoId:I", "CodigoProd:S10"},
            {{2, 2, "2 MESES", "PENTAVALENTE", "PENTAVALENTE", "PRIMERA", 70, "P1"},
             {1, 1, "RECIEN NACIDO", "BCG", "BCG", "UNICA", 71, "B1"},
             {3, 3, "4 MESES", "PENTAVALENTE", "PENTAVALENTE", "SEGUNDA", 70, "P1"}});
    r.table("ProgramaPyP", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2"}, {{3, "04", "13"}});
    r.table("CamposForm", {"NombreVar:S60", "Obligatorio:S1", "msjError:S200"}, campos);
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "IPS SALUD TOTAL", tiempoEvl}});
    r.table("Vacunas", {"VacunaId:I", "FechaApl:D", "Vacunador:S50", "IngresoId:I"},
            {{1, dateTime(2021, 8, 26), "ANA PEREZ", 4}});
    r.table("Zonas", {"Codigo:S8", "Nombre:S120", "Indicador:S2"}, {{"01", "CABEZA", "SI"}, {"02", "TORAX", "NO"}});
    QList<QVariantList> escala;
    for (int a = 0; a < 4; ++a)
        for (int i = 1; i <= 6; ++i)
            escala << QVariantList{a + 1, kAreasEad[a], 6 + (i + 1) / 2, QStringLiteral("R%1").arg(6 + (i + 1) / 2), i,
                                   QStringLiteral("Item %1 de %2").arg(i).arg(a + 1), QStringLiteral("%1%2").arg(kCodArea[a]).arg(i)};
    const QStringList escalaCols{"AreaId:I", "Nombre:S60", "Rango:I", "Edad:S30", "ItemId:I", "Evalua:S250", "Codigo:S10"};
    r.table("Escala", escalaCols, escala);
    r.table("DetalleEAD", escalaCols + QStringList{"Evalua0:I", "Evalua1:I", "Habilita:I"}, detalleEad);
    QStringList puntajeCols{"CodArea:S5", "PuntosPd:I"};
    for (int i = 1; i <= 12; ++i)
        puntajeCols << QStringLiteral("Rango%1:I").arg(i);
    QList<QVariantList> puntajes;
    for (const char* code : kCodArea)
        for (int pd = 0; pd <= 6; ++pd) {
            QVariantList row{code, pd};
            for (int i = 1; i <= 12; ++i)
                row << 30 + pd * 4;
            puntajes << row;
        }
    r.table("PuntajePD", puntajeCols, puntajes);
    const QStringList valeCols{"Codigo:S10", "Edad:S40", "Resultado:S250", "Observacion:S250", "TipoValora:S1"};
    r.table("Generales", valeCols, {{"G1", "0 a 3 Meses", "Prematurez", "", ""}});
    r.table("Estructurales", valeCols, {{"E1", "0 a 3 Meses", "Pabellón auricular", "", ""}});
    r.table("Valoracion", valeCols,
            {{"V1", "25 a 36 Meses", "Comprende órdenes", "", "C"},
             {"V2", "25 a 36 Meses", "Señala objetos", "", "C"},
             {"V3", "25 a 36 Meses", "Dice frases", "", "E"},
             {"V4", "3 Años 1 Mes, a 4 Años", "Juega con otros", "", "I"}});
    r.table("Vestibular", valeCols, {{"S1", "25 a 36 Meses", "Equilibrio", "", "V"}, {"S2", "25 a 36 Meses", "Marcha", "", "V"}});
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"15", "OTRA"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"04", "DETECCION ALTERACIONES CRECIMIENTO"}, {"10", "NO APLICA"}});
    r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
    return r;
}

inline QByteArray primeraInfParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, int tiempoEvl = 0,
                                   const QList<QVariantList>& campos = {}, const QList<QVariantList>& detalleEad = {})
{
    return primeraInfReply(ing, novedad, tiempoEvl, campos, detalleEad).json();
}

// The childhood record.
inline const QString kInfc = QStringLiteral("TfrmCareRouteFormsInfc");

// A girl of 8 years (96 months) at the admission's entry (1 March 2024).
inline QVariantMap nina(const QVariantMap& more = {})
{
    return ingreso(with({{"NombreBen", "SOFIA ROJAS"}, {"TipoDoc", "TI"}, {"SexoMF", "F"}, {"FechaNac", dateTime(2016, 2, 20)}},
                        more));
}

// getParamsFormInfancia: the early-childhood record's tables plus the Tanner rows, the
// programme's controls and the laboratory.
inline QByteArray infanciaParams(const QVariantMap& ing, const QList<QVariantMap>& novedad = {}, int tiempoEvl = 0)
{
    Reply r = primeraInfReply(ing, novedad, tiempoEvl);
    r.table("Taner", {"Codigo:S8", "Nombre:S120", "ValorCar:M"},
            {{"1", "GRADO 1", "MAMAS=3"}, {"2", "GRADO 2", "MAMAS=2\r\nVELLO=4"}});
    r.table("HistoriaPyPCtl", {"FechaAtn:D", "IngresoId:I", "CodigoUsr:S10", "NombreUsr:S80", "NombreEsp:S80"},
            {{dateTime(2023, 3, 1), 1400, "MED1", "CARLOS PEREZ", "MEDICINA GENERAL"}});
    r.member("Laboratorio", rowsJson(kLabColumns, {laboratorio(501, 1, "Glicemia")}));
    return r.json();
}

// The adolescent record.
inline const QString kAdol = QStringLiteral("TfrmCareRouteFormsAdol");

// A girl of 14 years and 174 months at the admission's entry (1 March 2024).
inline QVariantMap adolescente(const QVariantMap& more = {})
{
    return ingreso(with({{"NombreBen", "MARIANA OSORIO"}, {"TipoDoc", "TI"}, {"SexoMF", "F"}, {"FechaNac", dateTime(2009, 8, 1)}},
                        more));
}

inline const QStringList kValeColumns{"Codigo:S10", "ItemId:I", "Edad:S40", "Resultado:S250", "Observacion:S250", "TipoValora:S1"};

// getParamsFormAdolc: the admission, its record, the Tanner rows, the VALE lists, the
// zones, the field rules, the laboratory, the programme's controls and the lists.
inline QByteArray adolcParams(const QVariantMap& ing, const QList<QVariantMap>& novedad = {},
                       const QList<QVariantList>& campos = {})
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("Taner", {"Codigo:S8", "Nombre:S120", "ValorCar:M"}, {{"1", "GRADO III", "MAMAS=3\r\nVELLO=3"}});
    r.table("Generales", kValeColumns, {{"G1", 1, "9 Años 1 Mes, a 12 Años 11 Meses", "Otitis a repetición", "", ""}});
    r.table("Estructurales", kValeColumns, {{"E1", 2, "9 Años 1 Mes, a 12 Años 11 Meses", "Pabellón auricular", "", ""}});
    r.table("Valoracion", kValeColumns,
            {{"V1", 3, "9 Años 1 Mes, a 12 Años 11 Meses", "Sigue instrucciones", "", "C"},
             {"V2", 4, "9 Años 1 Mes, a 12 Años 11 Meses", "Relata en orden", "", "E"}});
    r.table("Vestibular", kValeColumns, {{"S1", 5, "9 Años 1 Mes, a 12 Años 11 Meses", "Equilibrio", "", "V"}});
    r.table("Zonas", {"Codigo:S8", "Nombre:S120", "Indicador:S2"}, {{"01", "CABEZA", "SI"}, {"02", "TORAX", "NO"}});
    r.table("CamposForm", {"NombreVar:S60", "Obligatorio:S1", "msjError:S200"}, campos);
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "IPS SALUD TOTAL", 0}});
    r.member("Laboratorio", rowsJson(kLabColumns, {laboratorio(501, 1, "Glicemia")}));
    r.table("HistoriaPyPCtl", {"FechaAtn:D", "IngresoId:I", "CodigoUsr:S10", "NombreUsr:S80", "NombreEsp:S80"},
            {{dateTime(2023, 3, 1), 1400, "MED1", "CARLOS PEREZ", "MEDICINA GENERAL"}});
    r.table("ProgramaPyP", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2"}, {{3, "07", "13"}});
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"15", "OTRA"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"07", "DETECCION TEMPRANA"}, {"10", "NO APLICA"}});
    r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
    return r.json();
}

class PrimeraInfancia : public CareRouteFixture {
protected:
    void SetUp() override
    {
        CareRouteFixture::SetUp();
        openWith(nino());
        reply("THospital.guardarNovedadPrimInfanc", novedadGuardada(91));
    }
    void openWith(const QVariantMap& ing, const QList<QVariantMap>& novedad = {}, int tiempoEvl = 0,
                  const QList<QVariantList>& campos = {})
    {
        reply("THospital.getParamsFormPrimeraInf", primeraInfParams(ing, novedad, tiempoEvl, campos));
    }
    static QString draftFile() { return ProgramFolder::path() + QStringLiteral("Recursos/DataForm_10_121.xml"); }
    // A new record with every value the save asks for.
    TfrmBase* openFull(const QStringList& lines = {"IngresoId=10"})
    {
        TfrmBase* form = open(kPInf, lines);
        EXPECT_EQ(typeInto(form, "MotivoConsulta", QStringLiteral("CONTROL PRIMERA INFANCIA")), QString());
        EXPECT_EQ(typeInto(form, "NombreAcompanante", QStringLiteral("LUZ ROJAS")), QString());
        EXPECT_EQ(typeInto(form, "DireccionAcompanante", QStringLiteral("CRA 5 # 10-20")), QString());
        FormControls::setValue(at(form, "ParentescoAcompanante"), QStringLiteral("MA"));
        for (const char* m : {"Peso", "Talla", "Temperatura", "PerimetroCefalico"})
            EXPECT_EQ(typeInto(form, QString::fromLatin1(m), 12), QString()) << m;
        return form;
    }
    static void setDate(TfrmBase* form, const char* name, const QDateTime& d)
    {
        DataEditor::of(at(form, QString::fromLatin1(name)))->setEditValue(d);
    }
    static QStringList paramNames(const StandInRequest& r)
    {
        QStringList names;
        for (const QString& line : r.paramLines())
            names << line.section(QLatin1Char('='), 0, 0);
        return names;
    }
};


} // namespace careroute
