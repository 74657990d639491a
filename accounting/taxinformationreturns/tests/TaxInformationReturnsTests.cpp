// The exogenous information returns against the stand-in: the formats and years of the
// panel, the format's minimum amount and cost centre, the method and parameters of each
// format, the refused third parties written to a private text file (never for the
// payroll format, never from an earlier reply), and the data view laid out per format.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridGroupingBox.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ReportFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>

#include <sys/stat.h>

namespace {

using formdriver::Reply;
using moduletest::rowsOf;
using moduletest::sentField;

unsigned modeOf(const QString& APath)
{
    struct stat st {};
    return ::stat(QFile::encodeName(APath).constData(), &st) == 0 ? (st.st_mode & 0777) : 0u;
}

QByteArray contents(const QString& APath)
{
    QFile f(APath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

const QStringList kTerceroCols{"ConcDIANId:S10", "TipoTer:S5", "NumeroNit:S20", "DV:S1", "RazonSocial", "Saldo:C", "Dev:C",
                               "Icon:C", "Baseret:C"};

Reply rows(const QList<QVariantList>& ARows, const QList<QVariantList>& AErrados = {})
{
    Reply r;
    r.table("result", kTerceroCols, ARows);
    if (!AErrados.isEmpty())
        r.table("Errados", {"NumeroNit:S20", "msgError:S250"}, AErrados);
    return r;
}

class TaxInformationReturnsTest : public moduletest::ReportFixture {
protected:
    TaxInformationReturnsTest() : ReportFixture(QStringLiteral("TAXINFORMATIONRETURNS.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        reply(QStringLiteral("TContable.getParamsExogenas"),
              Reply()
                  .table("result", {"FormDIANId:S6", "NombreForm:S120", "MontoMin:F"},
                         {{"1001", "PAGOS", 100000}, {"1005", "IVA DESCONTABLE", 500000.5}, {"1006", "IVA GENERADO", 0},
                          {"2276", "RENTAS DE TRABAJO", 0}, {"9999", "OTRO", 0}})
                  .table("Periodos", {"AnoFiscal:I"}, {{2022}, {2023}, {2024}}));
        const QList<QVariantList> two{{"5002", "31", "900", "1", "ACME SAS", 300, 0, 0, 3000},
                                      {"5001", "13", "800", "7", "", 100, 10, 5, 1000}};
        for (const char* m : {"TContableInf.getInformacionDIANF1001", "TContableInf.getInformacionDIANMovimiento",
                              "TContableInf.getInformacionDIANF1005", "TContableInf.getInformacionDIANF1006",
                              "TContableInf.getInformacionDIANBalance", "TContableInf.getInformacionDIAN1011"})
            reply(QLatin1String(m), rows(two));
        reply(QStringLiteral("TContableInf.getInformacionDIANF1001"),
              rows(two, {{"901", "Sin dirección"}, {"777", "Sin municipio"}}));
        reply(QStringLiteral("TNomina.getRetencionesF2276"), rows(two, {{"555", "Sin contrato"}}));
        const QStringList proyecto{"ProyectoId:I", "NombreProy"};
        reply(QStringLiteral("TContable.getProyectoXCodigo"), Reply().table("result", proyecto, {}));
        server.on(QStringLiteral("TContable.getProyectoXCodigo"), {{QStringLiteral("CodigoProy"), QStringLiteral("P01")}},
                  StandInReply::object(Reply().table("result", proyecto, {{11, "OBRA NORTE"}}).json()));
    }

    ReportLauncherForm* medios(const QStringList& ALines = {}) { return launcher("TfrmTaxInformationReturnsView", ALines); }
    static ImageComboBox* formato(ReportLauncherForm* f) { return find<ImageComboBox>(f, QStringLiteral("dbFormato")); }
    static void choose(ReportLauncherForm* f, const char* AFormat)
    {
        ImageComboBox* box = formato(f);
        box->setItemIndex(box->Items().indexOfValue(QLatin1String(AFormat)));
    }
    static double monto(ReportLauncherForm* f) { return find<CalcEdit>(f, QStringLiteral("EdMonto"))->Value(); }
    ReportResultGridForm* dataView() const { return ReportFixture::dataView("TfrmTaxInformationReturnsData"); }
    QString temp(const QString& AName) const { return QDir(folder.path()).filePath(QStringLiteral("Temp/") + AName); }

    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST_F(TaxInformationReturnsTest, ThePanelOffersTheFormatsOfItsKindAndTheLastYear)
{
    ReportLauncherForm* f = medios({"TipoInf=2", "Informe=1005"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Medios Magnéticos "));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getParamsExogenas")), QStringList{"TipoInf=2"});
    EXPECT_EQ(formato(f)->Items().Count(), 5);
    EXPECT_EQ(formato(f)->currentText(), QStringLiteral("IVA DESCONTABLE"));
    EXPECT_EQ(find<ImageComboBox>(f, QStringLiteral("cbAnoFiscal"))->currentText(), QStringLiteral("2024"));
    EXPECT_EQ(monto(f), 0.0);
    EXPECT_EQ(f->btAceptar->text(), QStringLiteral("Generar"));
    EXPECT_EQ(f->acImprimir, nullptr);
    EXPECT_TRUE(find<QLabel>(f, QStringLiteral("lbAviso"))->text().startsWith(QStringLiteral("Esta herramienta constituye")));
    EXPECT_EQ(f->FocusCtl(), formato(f));
    // Without the lines: formats of kind 0, the first one chosen.
    ReportLauncherForm* g = medios();
    ASSERT_TRUE(g);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getParamsExogenas")), QStringList{"TipoInf=0"});
    EXPECT_EQ(formato(g)->currentText(), QStringLiteral("PAGOS"));
}

TEST_F(TaxInformationReturnsTest, AFormatBringsItsMinimumAndThePayrollFormatNoCostCentre)
{
    ReportLauncherForm* f = medios();
    ASSERT_TRUE(f);
    choose(f, "1005");
    EXPECT_EQ(monto(f), 500000.5);
    QWidget* proyecto = f->control(QStringLiteral("edProyectoId"));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edProyectoId"), QStringLiteral("P99")),
              QStringLiteral("El Código de Proyecto especificado no es válido"));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edProyectoId"), QStringLiteral("P01")), QString());
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbProyectoId"))->text(), QStringLiteral("OBRA NORTE"));
    EXPECT_EQ(f->editor(QStringLiteral("edProyectoId"))->Tag(), 11);
    choose(f, "2276");
    EXPECT_EQ(monto(f), 0.0);
    EXPECT_FALSE(proyecto->isEnabled());
    EXPECT_EQ(f->editor(QStringLiteral("edProyectoId"))->Tag(), 0);
    EXPECT_TRUE(f->editor(QStringLiteral("edProyectoId"))->displayValue().toString().isEmpty());
    EXPECT_TRUE(find<QLabel>(f, QStringLiteral("lbProyectoId"))->text().isEmpty());
    choose(f, "1001");
    EXPECT_TRUE(proyecto->isEnabled());
    EXPECT_EQ(monto(f), 100000.0);
}

TEST_F(TaxInformationReturnsTest, EachFormatAsksItsOwnMethodAndOrdersItsRows)
{
    const struct {
        const char* format;
        const char* method;
        QStringList order;   // NumeroNit of the rows shown
    } cases[] = {
        {"1001", "TContableInf.getInformacionDIANF1001", {"800", "900"}},
        {"1005", "TContableInf.getInformacionDIANF1005", {"800", "900"}},
        {"1006", "TContableInf.getInformacionDIANF1006", {"800", "900"}},
        {"2276", "TNomina.getRetencionesF2276", {"800", "900"}},
    };
    ReportLauncherForm* f = medios();
    ASSERT_TRUE(f);
    find<ImageComboBox>(f, QStringLiteral("cbAnoFiscal"))->setItemIndex(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        choose(f, c.format);
        const int from = int(server.requests().size());
        ASSERT_EQ(runReport(f, "acDatos"), QStringList()) << c.format;
        QStringList sent = sentMethods(from);
        sent.removeAll(QStringLiteral("TConsole.getPermisosPrg"));
        EXPECT_EQ(sent, QStringList{QLatin1String(c.method)});
        const StandInRequest run = calls(QLatin1String(c.method)).last();
        EXPECT_EQ(run.paramNames(), QStringList{"Params"});
        EXPECT_EQ(sentField(run, QStringLiteral("Informe")).toString(), QLatin1String(c.format));
        EXPECT_EQ(sentField(run, QStringLiteral("Periodo")).toInt(), 2023);
        EXPECT_EQ(sentField(run, QStringLiteral("ProyectoId")).toInt(), 0);
        QStringList nits;
        for (const QString& r : rowsOf(*f->tbInforme(), {"NumeroNit", "Entidad"})) {
            nits << r.section(QLatin1Char('|'), 0, 0);
            EXPECT_EQ(r.section(QLatin1Char('|'), 1), QStringLiteral("1"));
        }
        EXPECT_EQ(nits, c.order);
        EXPECT_EQ(f->FocusCtl(), f->control(QStringLiteral("cbAnoFiscal")));
    }
    // The name of the format travels with it; an amount or year of 0 does not travel at all.
    choose(f, "1001");
    find<CalcEdit>(f, QStringLiteral("EdMonto"))->setValue(0);
    auto* ano = find<ImageComboBox>(f, QStringLiteral("cbAnoFiscal"));
    ano->Items().Clear();
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    const StandInRequest run = calls(QStringLiteral("TContableInf.getInformacionDIANF1001")).last();
    EXPECT_EQ(sentField(run, QStringLiteral("NobreInf")).toString(), QStringLiteral("PAGOS"));
    EXPECT_FALSE(sentField(run, QStringLiteral("Monto")).isValid() && !sentField(run, QStringLiteral("Monto")).isNull());
    EXPECT_FALSE(sentField(run, QStringLiteral("Periodo")).isValid() && !sentField(run, QStringLiteral("Periodo")).isNull());
    // A format without a method of the client's is refused before any call.
    choose(f, "9999");
    EXPECT_EQ(runReport(f, "acDatos"), QStringList{"El formato 9999 no se puede generar desde esta opción"});
}

TEST_F(TaxInformationReturnsTest, RefusedThirdPartiesGoToAPrivateFileThatOpens)
{
    ReportLauncherForm* f = medios();
    ASSERT_TRUE(f);
    // A leftover of the first name is written over.
    QDir(folder.path()).mkpath(QStringLiteral("Temp"));
    {
        QFile old(temp(QStringLiteral("exogena_1.txt")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("viejo");
    }
    choose(f, "1001");
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    EXPECT_EQ(contents(temp(QStringLiteral("exogena_1.txt"))), QByteArray("901  => Sin dirección\r\n777  => Sin municipio\r\n")
                                                                  .replace("ó", "\xf3"));
    EXPECT_EQ(modeOf(temp(QStringLiteral("exogena_1.txt"))), 0600u);
    EXPECT_EQ(modeOf(QDir(folder.path()).filePath(QStringLiteral("Temp"))), 0700u);
    EXPECT_EQ(desktop.opened, QStringList{temp(QStringLiteral("exogena_1.txt"))});
    EXPECT_TRUE(f->tbTrabajo()->IsEmpty());
    ASSERT_NE(dataView(), nullptr);   // the accepted rows are shown all the same
    EXPECT_EQ(dataView()->tvDatos->recordCount(), 2);

    // The payroll format never writes it; nor does a reply without refusals after a
    // cost-centre check filled the same table.
    desktop.opened.clear();
    choose(f, "2276");
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    choose(f, "1005");
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edProyectoId"), QStringLiteral("P01")), QString());
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    EXPECT_EQ(sentField(calls(QStringLiteral("TContableInf.getInformacionDIANF1005")).last(), QStringLiteral("ProyectoId")).toInt(),
              11);
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_FALSE(QFile::exists(temp(QStringLiteral("exogena_2.txt"))));
}

TEST_F(TaxInformationReturnsTest, TheDataViewIsLaidOutForItsFormat)
{
    const struct {
        const char* format;
        QStringList shown;    // objectName=caption ("" caption: not checked)
        QStringList hidden;
    } cases[] = {
        {"1005",
         {"tvDatosSaldo=Impuesto Descontable ", "tvDatosSaldoDoc1=Devoluciones ", "tvDatosNumeroNit=Identificación"},
         {"tvDatosConcepto", "tvDatosDireccion", "tvDatosPais", "tvDatosSaldoBase", "tvDatosSaldoDoc2", "tvDatosEntidad"}},
        {"1006",
         {"tvDatosSaldo=Impuesto Generado ", "tvDatosSaldoDoc2= Impuesto al consumo "},
         {"tvDatosConcepto", "tvDatosMunicipio"}},
        {"1001",
         {"tvDatosSaldoBase=Pago o abono en cuenta deducible ", "tvDatosSaldoDoc6= Ret. IVA Practicada no domiciliados",
          "tvDatosConcepto=Concepto"},
         {"tvDatosChequeo", "tvDatosSaldoDoc7"}},
        {"2276",
         {"tvDatosEntidad=Entidad informante", "tvDatosSaldo=Pagos por emolumentos eclesiásticos",
          "tvDatosSaldoDoc17=Valor ingreso laboral promedio de los últimos seis meses",
          "tvDatosTotIngresos=Total ingresos brutos de rentas de trabajo y pensión"},
         {"tvDatosConcepto", "tvDatosChequeo", "tvDatosRazonSoc"}},
    };
    ReportLauncherForm* f = medios();
    ASSERT_TRUE(f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        choose(f, c.format);
        ASSERT_EQ(runReport(f, "acDatos"), QStringList());
        const auto* r = request(QStringLiteral("TfrmTaxInformationReturnsData"));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->params, (QStringList{"Informe", "Empresa", "Params"}));
        ReportResultGridForm* data = dataView();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->Caption(), QLatin1String(c.format) + QLatin1Char(' ') + formato(f)->currentText());
        for (const QString& s : c.shown) {
            GridColumn* col = data->column(s.section(QLatin1Char('='), 0, 0));
            ASSERT_NE(col, nullptr) << s.toStdString();
            EXPECT_TRUE(col->Visible()) << s.toStdString();
            EXPECT_EQ(col->Caption(), s.section(QLatin1Char('='), 1)) << s.toStdString();
        }
        for (const QString& name : c.hidden)
            EXPECT_FALSE(data->column(name)->Visible()) << name.toStdString();
        EXPECT_TRUE(data->tvDatos->HeaderWordWrap());
        EXPECT_EQ(data->acExcelExecute(), temp(QStringLiteral("Medios_%1_1.xlsx").arg(QLatin1String(c.format))));
    }
    // 2276: every row's reporting entity is 1; the ecclesiastical payments stay empty.
    ReportResultGridForm* data = dataView();
    EXPECT_EQ(data->tvDatos->cellText(0, data->column(QStringLiteral("tvDatosEntidad"))), QStringLiteral("1"));
    EXPECT_EQ(data->tvDatos->cellText(0, data->column(QStringLiteral("tvDatosSaldo"))), QString());
    EXPECT_EQ(data->column(QStringLiteral("tvDatosMunicipio"))->HeaderHint, QStringLiteral("Código del Municipio"));
}

TEST_F(TaxInformationReturnsTest, FiltersOpenTheGroupingBoxThatGroupsTheRows)
{
    ReportLauncherForm* f = medios();
    ASSERT_TRUE(f);
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    ReportResultGridForm* data = dataView();
    ASSERT_NE(data, nullptr);
    auto* box = find<GridGroupingBox>(data, QStringLiteral("gbAgrupar"));
    EXPECT_TRUE(box->isHidden());
    ASSERT_TRUE(run(data, QStringLiteral("acFiltros")));
    EXPECT_FALSE(box->isHidden());
    EXPECT_TRUE(box->groupBy(QStringLiteral("tvDatosConcepto")));
    EXPECT_TRUE(data->tvDatos->isGrouped());
    // The footer counts the concepts shown.
    EXPECT_EQ(data->tvDatos->footerText(data->column(QStringLiteral("tvDatosConcepto"))), QStringLiteral("2"));
    box->ungroup(QStringLiteral("tvDatosConcepto"));
    EXPECT_FALSE(data->tvDatos->isGrouped());
    ASSERT_TRUE(run(data, QStringLiteral("acFiltros")));
    EXPECT_TRUE(box->isHidden());
}

TEST_F(TaxInformationReturnsTest, AClickOnTheFormsBackgroundGenerates)
{
    ReportLauncherForm* f = medios();
    ASSERT_TRUE(f);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f, &release);
    EXPECT_EQ(calls(QStringLiteral("TContableInf.getInformacionDIANF1001")).size(), 1);
}

} // namespace
