// The help desk's data module: its fixed tables in every instance, and the rules each
// row a reply loads goes through.
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "admin/supportrequests/tests/SupportFixture.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"

namespace srtest {
namespace {

QStringList column(TClientDataSet* ds, const QString& field)
{
    QStringList out;
    for (ds->First(); !ds->Eof(); ds->Next())
        out << ds->FieldByName(field)->AsString();
    return out;
}

TEST(SupportRequestsData, EveryInstanceHasTheSameStatesStagesAndAnEmptyCriteriaTable)
{
    const QStringList estados{"CA", "CL", "AC", "NV", "DV", "SC", "CE"};
    const QStringList nombres{"Nueva", "En Clasificación", "En Atención", "Escalada", "Devuelta", "En Cierre", "Cerrada"};
    const QStringList etapas{"10", "20", "30", "40", "50", "60", "70"};
    const QStringList criterios{"TicketId", "TicketOt", "EmpresaId", "FechaIni", "FechaFin", "PerfilId", "SolicitaId",
                                "EjecutaId", "Estado", "NombreEje", "TipoNovId", "TipoSolId", "Distribuidor"};
    for (int instance = 0; instance < 2; ++instance) {
        TdmSupportRequests dm;
        EXPECT_EQ(column(dm.tbEstado, "Estado"), estados);
        EXPECT_EQ(column(dm.tbEstado, "NombreEst"), nombres);
        EXPECT_EQ(column(dm.tbEtapa, "TipoAudId"), etapas);
        dm.tbEtapa->First();
        EXPECT_EQ(dm.tbEtapa->FieldByName("NombreAud")->AsString(), "Planificación y Recopilación de Requisitos");
        dm.tbEtapa->Last();
        EXPECT_EQ(dm.tbEtapa->FieldByName("NombreAud")->AsString(), "Despliegue - Salida a Producción");
        QStringList fields;
        for (int i = 0; i < dm.tbParams->FieldCount(); ++i)
            fields << dm.tbParams->Fields(i)->FieldName();
        EXPECT_EQ(fields, criterios);
        EXPECT_TRUE(dm.tbParams->Active());
        EXPECT_EQ(dm.tbParams->RecordCount(), 0);
    }
}

class RowRules : public SupportFixture {};

struct RuleCase {
    const char* dataset;      // loaded with its "Fld" template when the module has one
    QStringList columns;
    QVariantList row;
    const char* field;
    QString expected;
};

TEST_F(RowRules, EachLoadedRowGoesThroughItsDatasetsRule)
{
    const QStringList usr{"TicketId:I", "NombreUsr", "NombreUsrS"};
    const QStringList emp{"TicketId:I", "NombreEmpr", "NombreEmpS"};
    const QStringList avance{"ComentarId:I", "NombreUsr", "NombreUsrS", "AnexosId:I"};
    const QStringList informe{"TicketId:I", "AnexosId:I"};
    const RuleCase cases[] = {
        {"tbSolicitudes", usr, {1, "LUIS", ""}, "NombreUsr", "LUIS"},
        {"tbSolicitudes", usr, {1, "LUIS", "ANA"}, "NombreUsr", "ANA"},
        {"tbSolicitudes", emp, {1, "CLINICA NORTE", ""}, "NombreEmpr", "CLINICA NORTE"},
        {"tbSolicitudes", emp, {1, "CLINICA NORTE", "ANA"}, "NombreEmpr", "ANA"},
        {"tbAvances", avance, {1, "", "ANA", 0}, "NombreUsr", "ANA"},
        {"tbAvances", avance, {1, "LUIS", "ANA", 0}, "NombreUsr", "LUIS"},
        {"tbAvances", avance, {1, "LUIS", "", -1}, "IndAnexo", "0"},
        {"tbAvances", avance, {1, "LUIS", "", 0}, "IndAnexo", "0"},
        {"tbAvances", avance, {1, "LUIS", "", 5}, "IndAnexo", "1"},
        {"tbInforme", informe, {1, -1}, "IndAnexo", "0"},
        {"tbInforme", informe, {1, 0}, "IndAnexo", "0"},
        {"tbInforme", informe, {1, 5}, "IndAnexo", "1"},
        // Rows without the fields a rule reads load as they come.
        {"tbSolicitudes", {"TicketId:I"}, {7}, "TicketId", "7"},
        {"tbAvances", {"ComentarId:I", "NombreUsr"}, {7, "LUIS"}, "NombreUsr", "LUIS"},
        {"tbInforme", {"TicketId:I"}, {7}, "TicketId", "7"},
    };
    TTCPClient* cn = dm->getConexion(QStringLiteral("client"));
    for (const RuleCase& c : cases) {
        const QString name = QString::fromLatin1(c.dataset);
        SCOPED_TRACE(s(name + " " + QString::fromLatin1(c.field) + " -> " + c.expected));
        TdmSupportRequests data;
        reply(QStringLiteral("TConsole.getFilas"), Reply().table("result", c.columns, {c.row}));
        TClientDataSet* target = data.dataset(name);
        TClientDataSet* fld = name == QLatin1String("tbSolicitudes") ? data.tbSolicitudFld
                              : name == QLatin1String("tbAvances")   ? data.tbAvancesFld
                                                                      : data.tbInformeFld;
        ASSERT_NO_THROW({
            TTCPClientCall call(*cn, QStringLiteral("getFilas"), QStringLiteral("TConsole"));
            call->getDataSet(target, fld);
        });
        ASSERT_EQ(target->RecordCount(), 1);
        ASSERT_NE(target->FindField(QString::fromLatin1(c.field)), nullptr);
        EXPECT_EQ(target->FieldByName(QString::fromLatin1(c.field))->AsString(), c.expected);
    }
}

} // namespace
} // namespace srtest
