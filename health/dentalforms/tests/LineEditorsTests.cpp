// The procedure and treatment line editors opened on a control visit's procedure lines:
// the procedure each dental action proposes, the surfaces marked on the tooth's picture
// and the quantity that follows them, the checks of the code and the diagnosis, the
// programme's entitlement, and the delete confirmation.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/LineEditorMode.h"
#include "platform/data/ClientDataSet.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

namespace dentallines {
namespace {

using namespace crf;

const LineEditorOpener kProc{.library = "DENTALFORMS.BPL", .cls = "TfrmDentalFormsProc",
                             .line = {.rowName = "Evolucion", .resultName = "Registro"}};

const QStringList kProcColumns = {"ItemId:I",   "DatoTecn1:I",   "DatoTecn2:I", "DatoTecn3:I", "Cantidad:I",
                                  "Finalizado:S1", "ProductoId:I", "CodigoProd:S20", "NombreProd", "TipoRegId:S1",
                                  "Concepto:S20", "RegistroId:I", "Descripcion", "Diagnostico:S10", "NombreDiag"};

class LineasDentales : public moduletest::FormDrivingFixture {
protected:
    LineasDentales() : FormDrivingFixture(QStringLiteral("DENTALFORMS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        shell->adopt(&opener);
        opener.setFreeOnClose(false);
        lines.Close();
        for (const QString& c : kProcColumns) {
            const QString name = c.section(':', 0, 0);
            const QString type = c.section(':', 1);
            if (type == QLatin1String("I"))
                lines.FieldDefs().Add(name, ftInteger);
            else
                lines.FieldDefs().Add(name, ftString, type.isEmpty() ? 200 : type.mid(1).toInt());
        }
        lines.CreateDataSet();
        // Codes the catalogue lacks, then its services.
        server.on(QStringLiteral("THospital.getProductoXCodigoCCos"), Reply().table("result", {"ProductoId:I"}, {}));
        servicio("997107", 71);
        servicio("232102", 72);
        servicio("232401", 73);
        servicio("232200", 74);
        server.on(QStringLiteral("THospital.getDiagnostico"), Reply().table("result", {"Codigo:S10", "NombreDiag"}, {}));
        server.on(QStringLiteral("THospital.getDiagnostico"), StandInMatches{{QStringLiteral("Diagnostico"), QStringLiteral("K021")}},
                  Reply().table("result", {"Codigo:S10", "NombreDiag"}, {{"K021", "CARIES DE LA DENTINA"}}));
    }
    void servicio(const char* codigo, int id, const char* estado = "AC", const char* tipo = "C")
    {
        server.on(QStringLiteral("THospital.getProductoXCodigoCCos"),
                  StandInMatches{{QStringLiteral("CodigoProd"), QString::fromLatin1(codigo)}},
                  Reply().table("result", {"ProductoId:I", "CodigoProd:S20", "NombreProd", "Estado:S2", "TipoRegId:S1", "Concepto:S20"},
                                {{id, codigo, QStringLiteral("SERVICIO ") + codigo, estado, tipo, "ODO"}}));
    }
    // A procedure line of the visit: tooth, action, surfaces.
    void linea(int tooth, int action, int mask, const char* codigo = "232102", const char* diagnostico = "K021")
    {
        lines.AppendRecord({lines.RecordCount() + 1, tooth, action, mask, 1, "S", 72, codigo, "OBTURACION", "C", "ODO",
                            QVariant(), QVariant(), diagnostico, "CARIES"});
    }
    // Opens the editor as the control visit does; `fn` drives it.
    TRecOperation editar(TRecOperation op, const QStringList& extra, std::function<void(CatalogEditorForm&)> fn)
    {
        onModal(QStringLiteral("TfrmDentalFormsProc"), [fn](TfrmBase& f) { fn(dynamic_cast<CatalogEditorForm&>(f)); });
        return kProc.open(opener, lines, op, extra);
    }
    static QStringList nuevo(int tooth, int action, const QStringList& more = {})
    {
        return QStringList{QStringLiteral("LastItemId=4"), QStringLiteral("DienteId=%1").arg(tooth),
                           QStringLiteral("Diagnostico=%1").arg(action), QStringLiteral("HistoriaId=12"),
                           QStringLiteral("FechaAtn=01/03/2024 09:00:00")}
               + more;
    }
    static QColor pixel(CatalogEditorForm& f, QPoint p)
    {
        return QColor(at<QLabel>(&f, "imDiente")->pixmap().toImage().pixel(p));
    }
    static void clic(CatalogEditorForm& f, QPoint p)
    {
        QTest::mouseClick(at<QLabel>(&f, "imDiente"), Qt::LeftButton, {}, p + QPoint(4, 4));
    }
    static int campo(CatalogEditorForm& f, const char* name)
    {
        return f.tbRegistro()->FieldByName(QString::fromLatin1(name))->AsInteger();
    }

    TfrmBase opener;
    TClientDataSet lines;
};

const QPoint kCentro(16, 28), kArriba(16, 17), kIzquierda(5, 28), kAbajo(16, 40);

TEST_F(LineasDentales, EachActionProposesItsProcedureForTheTooth)
{
    const struct {
        int action, tooth;
        const char* code;
        const char* amalgamaEmp;
    } cases[] = {
        {5, 31, "", "N"},       {5, 41, "", "N"},       {5, 11, "997107", "N"}, {5, 24, "997107", "N"},
        {5, 36, "997107", "N"}, {5, 85, "997107", "N"}, {9, 24, "230102", "N"}, {9, 36, "230102", "N"},
        {9, 53, "230201", "N"}, {9, 75, "230202", "N"}, {9, 12, "230101", "N"}, {3, 16, "232101", "S"},
        {3, 16, "232102", "N"}, {26, 16, "232401", "N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 on %2").arg(c.action).arg(c.tooth).toStdString());
        editar(rcAdd, nuevo(c.tooth, c.action, {QStringLiteral("AmalgamaEmp=") + c.amalgamaEmp}), [](CatalogEditorForm& f) {
            f.btCerrar()->click();
        });
        EXPECT_EQ(lastParams("THospital.getProductoXCodigoCCos"), QStringList{QStringLiteral("CodigoProd=") + c.code});
    }
    // The varnish by what the catalogue holds.
    server.on(QStringLiteral("THospital.getProductoXCodigo"), Reply().table("result", {"ProductoId:I"}, {}));
    editar(rcAdd, nuevo(99, 54), [](CatalogEditorForm& f) { f.btCerrar()->click(); });
    EXPECT_EQ(lastParams("THospital.getProductoXCodigo"), QStringList{"CodigoProd=997106"});
    EXPECT_EQ(lastParams("THospital.getProductoXCodigoCCos"), QStringList{"CodigoProd=C00015"});
}

TEST_F(LineasDentales, ANewLineMarksItsSurfacesOnTheToothAndCountsThem)
{
    linea(16, 4, 1);   // resin on the centre already
    EXPECT_EQ(editar(rcAdd, nuevo(16, 4),
                     [this](CatalogEditorForm& f) {
                         EXPECT_EQ(f.Caption(), QStringLiteral("Procedimiento"));
                         EXPECT_TRUE(at(&f, "imDiente")->isVisibleTo(&f));
                         EXPECT_FALSE(f.control(QStringLiteral("dbDienteId"))->isEnabled());
                         EXPECT_FALSE(f.control(QStringLiteral("dbCantidad"))->isEnabled());
                         EXPECT_EQ(campo(f, "ItemId"), 5);
                         EXPECT_EQ(campo(f, "ProductoId"), 72);
                         EXPECT_EQ(f.tbRegistro()->FieldByName(QStringLiteral("Finalizado"))->AsString(), QStringLiteral("S"));
                         // The tooth's resin shows; the line's own surfaces start empty.
                         const QColor azul(0, 0, 255), base = pixel(f, kAbajo);
                         EXPECT_EQ(pixel(f, kCentro), azul);
                         // Marking an unmarked surface twice: as it was, the quantity as the first click left it.
                         clic(f, kArriba);
                         EXPECT_EQ(pixel(f, kArriba), azul);
                         EXPECT_EQ(campo(f, "DatoTecn3"), 2);
                         EXPECT_EQ(campo(f, "Cantidad"), 1);
                         clic(f, kArriba);
                         EXPECT_EQ(campo(f, "DatoTecn3"), 0);
                         EXPECT_EQ(campo(f, "Cantidad"), 1);
                         EXPECT_NE(pixel(f, kArriba), azul);   // painted again from the outline
                         EXPECT_EQ(pixel(f, kCentro), azul);
                         // Surfaces required, once code and diagnosis are there.
                         f.btAceptar()->click();
                         EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado el Diagnóstico"));
                         EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbDiagnostico"), QStringLiteral("X999")),
                                   QStringLiteral("El código de Diagnóstico especificado no fue encontrado"));
                         EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbDiagnostico"), QStringLiteral("K021")), QString());
                         f.btAceptar()->click();
                         EXPECT_EQ(messages.lastText(),
                                   QStringLiteral("No se ha especificado la superficie o superficies que fueron tratadas"));
                         clic(f, kIzquierda);
                         clic(f, kAbajo);
                         EXPECT_EQ(campo(f, "Cantidad"), 2);
                         EXPECT_EQ(pixel(f, kAbajo), azul);
                         EXPECT_NE(base, azul);
                         f.btAceptar()->click();
                     }),
              rcAdd);
    EXPECT_TRUE(calls("THospital.ValidarDerechosPyP").isEmpty());   // no programme
    lines.Last();
    EXPECT_EQ(lines.FieldByName(QStringLiteral("DatoTecn3"))->AsInteger(), 4 | 8);
    EXPECT_EQ(lines.FieldByName(QStringLiteral("NombreDiag"))->AsString(), QStringLiteral("CARIES DE LA DENTINA"));
    EXPECT_EQ(results(QStringLiteral("TfrmDentalFormsProc")), (QStringList{"Registro", "Operacion=0"}));

    // Reconstruction counts one whatever the surfaces.
    editar(rcAdd, nuevo(16, 26), [this](CatalogEditorForm& f) {
        clic(f, kArriba);
        clic(f, kCentro);
        clic(f, kIzquierda);
        EXPECT_EQ(campo(f, "Cantidad"), 1);
        EXPECT_EQ(campo(f, "DatoTecn3"), 7);
        f.btCerrar()->click();
    });
    // Cement starts from the tooth's cement less what another material restored.
    lines.EmptyDataSet();
    linea(36, 42, 1 | 2 | 4);
    linea(36, 4, 1 | 4);
    editar(rcAdd, nuevo(36, 42), [this](CatalogEditorForm& f) {
        const QColor verde(46, 139, 87);
        EXPECT_EQ(pixel(f, kArriba), verde);
        EXPECT_NE(pixel(f, kCentro), verde);
        EXPECT_NE(pixel(f, kIzquierda), verde);
        f.btCerrar()->click();
    });
}

TEST_F(LineasDentales, ModifyAndDeleteWorkOnTheLineAsItIs)
{
    linea(16, 3, 1 | 16);
    lines.First();
    // Delete: the question is the caption, nothing can be edited, Accept hands back the line
    // unchanged; the picture shows the line's surfaces.
    EXPECT_EQ(editar(rcDel, {},
                     [this](CatalogEditorForm& f) {
                         EXPECT_EQ(f.Caption(), QStringLiteral("Eliminar Procedimiento?"));
                         for (const char* c : {"dbCodigoProc", "dbDiagnostico", "dbDescripcion", "cbFinalizado"})
                             EXPECT_FALSE(f.control(QString::fromLatin1(c))->isEnabled()) << c;
                         EXPECT_EQ(pixel(f, kCentro), QColor(87, 87, 87));
                         clic(f, kArriba);
                         EXPECT_EQ(campo(f, "DatoTecn3"), 17);
                         f.btAceptar()->click();
                     }),
              rcDel);
    EXPECT_EQ(results(QStringLiteral("TfrmDentalFormsProc")), (QStringList{"Registro", "Operacion=2"}));
    EXPECT_TRUE(lines.IsEmpty());
    // Modify: the code stays; the line's surfaces are the starting point.
    linea(16, 3, 1 | 16);
    lines.First();
    EXPECT_EQ(editar(rcMod, {},
                     [this](CatalogEditorForm& f) {
                         EXPECT_FALSE(f.control(QStringLiteral("dbCodigoProc"))->isEnabled());
                         clic(f, kCentro);
                         EXPECT_EQ(campo(f, "DatoTecn3"), 16);
                         f.btAceptar()->click();
                     }),
              rcMod);
    EXPECT_EQ(lines.FieldByName(QStringLiteral("DatoTecn3"))->AsInteger(), 16);
}

TEST_F(LineasDentales, TheProgrammeChecksTheCodeAndThePatientsRight)
{
    server.on(QStringLiteral("THospital.getProductoXCodigoPyP"),
              Reply().table("result", {"ProductoId:I", "NombreProd", "Estado:S2", "TipoRegId:S1", "Concepto:S20", "RegistroId:I"},
                            {{75, "SELLANTE", "AC", "C", "PYP", 0}}));
    reply("THospital.ValidarDerechosPyP", Reply().value("exception", "El usuario ya recibió el servicio en el periodo"));
    editar(rcAdd, nuevo(16, 5, {QStringLiteral("ProgPyPId=4")}), [this](CatalogEditorForm& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbCodigoProc"), QStringLiteral("997002")), QString());
        EXPECT_EQ(lastParams("THospital.getProductoXCodigoPyP"),
                  (QStringList{"ProgPyPId=4", "RegistroId=0", "CodigoProd=997002"}));
        EXPECT_EQ(campo(f, "ProductoId"), 75);
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbDiagnostico"), QStringLiteral("K021")), QString());
        f.btAceptar()->click();
        EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: El usuario ya recibió el servicio en el periodo"));
        EXPECT_TRUE(f.isVisible());
        f.btCerrar()->click();
    });
    EXPECT_EQ(lastParamNames("THospital.ValidarDerechosPyP"),
              (QStringList{"HistoriaId", "ProgPyPId", "ProductoId", "FechaNov"}));
    EXPECT_EQ(lastParams("THospital.ValidarDerechosPyP").mid(0, 3),
              (QStringList{"HistoriaId=12", "ProgPyPId=4", "ProductoId=75"}));
    EXPECT_TRUE(lines.IsEmpty());   // refused: nothing handed back
}

TEST_F(LineasDentales, TheProcedureCodeIsRefusedUnlessItIsAnActiveService)
{
    servicio("890203", 90, "IN", "C");
    servicio("120101", 91, "AC", "P");
    editar(rcAdd, nuevo(0, 52), [this](CatalogEditorForm& f) {
        // Without a tooth, the tooth and the quantity are typed.
        EXPECT_TRUE(f.control(QStringLiteral("dbDienteId"))->isEnabled());
        EXPECT_TRUE(f.control(QStringLiteral("dbCantidad"))->isEnabled());
        EXPECT_FALSE(at(&f, "imDiente")->isVisibleTo(&f));
        const struct {
            const char* code;
            const char* refused;
        } cases[] = {
            {"000000", "El código de Procedimiento especificado no fue encontrado o no esta disponible para este tipo de Ingreso"},
            {"890203", "El servicio / producto especificado se encuentra bloqueado"},
            {"120101", "El código especificado no corresponde a un Servicio"},
            {"232102", ""},
        };
        for (const auto& c : cases)
            EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbCodigoProc"), QString::fromLatin1(c.code)), QString::fromUtf8(c.refused));
        EXPECT_EQ(campo(f, "ProductoId"), 72);
        f.btCerrar()->click();
    });
    // A procedure code is required.
    editar(rcAdd, nuevo(0, 99), [this](CatalogEditorForm& f) {
        f.btAceptar()->click();
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado el Código del Procedimiento"));
        f.btCerrar()->click();
    });
}

TEST_F(LineasDentales, TheTreatmentEditorTakesOnlyAnActiveServiceAndKeepsItsCodeEditable)
{
    const LineEditorOpener trat{.library = "DENTALFORMS.BPL", .cls = "TfrmDentalFormsTrat", .line = {.rowName = "Tratamiento"}};
    servicio("890203", 90, "IN", "C");
    servicio("120101", 91, "AC", "P");
    linea(99, 51, 0, "997106");
    lines.First();
    onModal(QStringLiteral("TfrmDentalFormsTrat"), [](TfrmBase& f) {
        auto& editor = dynamic_cast<CatalogEditorForm&>(f);
        EXPECT_TRUE(editor.control(QStringLiteral("dbCodigoProc"))->isEnabled());   // modify: the code may change
        const struct {
            const char* code;
            const char* refused;
        } cases[] = {
            {"000000", "El código de Procedimiento especificado no fue encontrado o no esta disponible para este tipo de Ingreso"},
            {"890203", "El servicio / producto especificado se encuentra bloqueado"},
            {"120101", "El código especificado no corresponde a un Servicio"},
            {"997107", ""},
        };
        for (const auto& c : cases)
            EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbCodigoProc"), QString::fromLatin1(c.code)), QString::fromUtf8(c.refused));
        editor.btAceptar()->click();
    });
    EXPECT_EQ(trat.open(opener, lines, rcMod), rcMod);
    EXPECT_EQ(lines.RecordCount(), 1);
    EXPECT_EQ(lines.FieldByName(QStringLiteral("CodigoProd"))->AsString(), QStringLiteral("997107"));
    EXPECT_EQ(lines.FieldByName(QStringLiteral("ProductoId"))->AsInteger(), 71);
}

} // namespace
} // namespace dentallines
