// The review of service records as a billing auditor works it: the selection of the
// review form, the list of a file type opened in its tab, edits applied to every selected
// row, newborns added and deleted, the rebuild from the clinical history, the right each
// list asks to modify, and the rows' styles and ages.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>

namespace servicerecord_review {

namespace fd = formdriver;
using formdriver::Reply;

QDateTime at(int y, int m, int d, int hh = 0, int mm = 0)
{
    return naive::dateTime(y, m, d, hh, mm);
}

const QStringList kConsRows{"IngresoId:I", "TipoDocId:S4", "Documento:I", "ItemId:I", "FechaDoc:D", "FechaNac:D",
                            "Finalidad:S2", "CausaExt:S2", "DiagnostSal:S4", "NombreBen", "Estado:S2"};
const QStringList kRegistroCols{"TipoDocId:S4", "Documento:L", "ItemId:I", "Estado:S2", "FechaDoc:D", "FechaAten:D",
                                "Finalidad:S2", "CausaExt:S2", "DiagnostSal:S4", "NombreDiag", "TipoDiagSal:S1",
                                "DiagnostSal1:S4", "NombreDiag1", "DiagnostSal2:S4", "NombreDiag2", "DiagnostSal3:S4",
                                "NombreDiag3", "ProgPyPId:I", "DiagnisticoPyP:S4", "NombreDiagPyP", "FinalidadPyP:S2",
                                "CausaExtPyP:S2", "ValorServ:F"};
const QStringList kNacRows{"IngresoId:I", "TipoDocId:S4", "Documento:I", "ItemId:I", "HijoId:I", "FechaNac:D",
                           "Sexo:S1", "Peso:F", "Diagnostico:S4", "Estado:S2"};
const QStringList kNacidoCols{"TipoDocId:S4", "Documento:L", "ItemId:I", "HijoId:I", "Estado:S2", "FechaDoc:D",
                              "FechaNac:D", "Sexo:S1", "EdadGestacional:I", "ControlPrenatal:I", "Peso:F",
                              "Diagnostico:S4", "NombreDiag", "CausaMuerte:S4", "NomCausaMuerte", "FechaMuerte:D"};

class ReviewTest : public moduletest::ModuleFixture {
protected:
    ReviewTest() : ModuleFixture(QStringLiteral("SERVICERECORDUPDATE.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,ACT=S,CNS=S,RNA=S,HSP=S"));
        workParam(QStringLiteral("SedeId"), 4);
        workParam(QStringLiteral("CodigoSede"), QStringLiteral("S04"));
        workParam(QStringLiteral("NombreSede"), QStringLiteral("SEDE NORTE"));
        reply("THospital.getRegimenes", Reply().table("result", {"Regimen:S1", "NombreReg"},
                                                      {{"C", "CONTRIBUTIVO"}, {"S", "SUBSIDIADO"}, {"P", "PARTICULAR"}}));
        reply("THospital.getPersonalXCodigo",
              Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {{77, "DRA ANA GOMEZ"}}));
        reply("THospitalInf.ActualizarRIPS", Reply().value("result", "OK"));
        reply("THospitalInf.ActualizarRIPSConsulta", Reply().value("result", "OK"));
        reply("THospital.getDiagnosticoFind", Reply().table("result", {"Diagnostico"}, {}));
        reply("THospital.getDiagnostico", Reply().table("result", {"Diagnostico:S4", "NombreDiag"}, {}));
    }

    TfrmBase* hub() { return open(QStringLiteral("TfrmServiceRecordUpdateView")); }

    // The hub's file type chosen and "&Actualizar RIPS" pressed: the list it stacked.
    TfrmBase* openList(TfrmBase* h, const char* tipo)
    {
        find<ImageComboBox>(h, "cbArchivoRIPS")->setEditValue(QString::fromLatin1(tipo));
        const int before = int(shell->requests().size());
        fd::clickButton(h, QStringLiteral("btAceptar"));
        fd::processEvents();
        if (int(shell->requests().size()) == before)
            return nullptr;
        return shell->requests().last().form;
    }
    static TClientDataSet* datos(QObject* list) { return list->findChild<TClientDataSet*>(QStringLiteral("tbDatos")); }
    static GridView* grid(QObject* list) { return find<GridView>(list, "tvDatos"); }
    static void selectRows(QObject* list, std::initializer_list<int> rows)
    {
        GridView* g = grid(list);
        g->selectionModel()->clearSelection();
        for (int r : rows)
            g->selectionModel()->select(g->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QVariantMap sentParams(const QString& method) const
    {
        const QList<StandInRequest> c = calls(method);
        if (c.isEmpty())
            return {};
        const QList<QVariantMap> rows = fd::tableRows(c.last().param(QStringLiteral("Params")));
        return rows.isEmpty() ? QVariantMap() : rows.first();
    }

    ManualClock clock{at(2024, 3, 15, 10, 0)};
    ScopedClock scopedClock{clock};
};

TEST_F(ReviewTest, TheSelectionOpensTheChosenListInTheTabOrRebuildsTheRecords)
{
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* h = hub();
    ASSERT_TRUE(h);
    EXPECT_EQ(find<DateEdit>(h, "edFechaIni")->Date(), at(2024, 2, 1));
    EXPECT_EQ(find<DateEdit>(h, "edFechaFin")->Date(), at(2024, 2, 29));
    EXPECT_EQ(calls("THospital.getRegimenes").size(), 1);
    auto* sede = find<LookupComboBox>(h, "dbSede");
    EXPECT_EQ(sede->Tag(), 4);
    EXPECT_EQ(sede->text(), QStringLiteral("S04"));
    EXPECT_EQ(find<QLabel>(h, "lbSede")->text(), QStringLiteral("SEDE NORTE"));
    EXPECT_EQ(find<CheckComboBox>(h, "cbRegimen")->ItemCount(), 3);
    EXPECT_EQ(find<CheckComboBox>(h, "cbRegimen")->ItemHeight(), 21);
    // Without "ACT" the rebuild is not offered; the lists are.
    EXPECT_FALSE(find<QPushButton>(h, "btActualiza")->isEnabled());

    // "Todos los Archivos" is no list.
    EXPECT_EQ(openList(h, "TD"), nullptr);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Seleccione el Archivo RIPS que desea Actualizar"));
    EXPECT_TRUE(calls("THospitalInf.getRegistrosRIPS").isEmpty());

    auto* regimen = find<CheckComboBox>(h, "cbRegimen");
    regimen->setChecked(0, true);
    regimen->setChecked(1, true);
    EXPECT_EQ(typeAndLeave(h, "edMedicoId", "1020"), QString());
    EXPECT_EQ(find<QLabel>(h, "lbUsuarioId")->text(), QStringLiteral("DRA ANA GOMEZ"));
    reply("THospitalInf.getRegistrosRIPS", Reply().table("result", kConsRows, {}));
    TfrmBase* list = openList(h, "AP");
    ASSERT_TRUE(list) << messages.texts().join('\n').toStdString();
    const auto& req = shell->requests().last();
    EXPECT_EQ(req.className, QStringLiteral("TfrmServiceRecordUpdateProc"));
    EXPECT_TRUE(req.sameForm);
    EXPECT_FALSE(req.hasFinish);
    EXPECT_EQ(list->Caption(), QStringLiteral("RIPS de Procedimientos"));
    const QVariantMap p = sentParams("THospitalInf.getRegistrosRIPS");
    EXPECT_EQ(p.value("TipoRIPS").toString(), QStringLiteral("AP"));
    EXPECT_EQ(p.value("Actualiza").toString(), QStringLiteral("N"));
    EXPECT_EQ(p.value("Regimen").toString(), QStringLiteral("'C','S'"));
    EXPECT_EQ(p.value("MedicoId").toInt(), 77);
    EXPECT_EQ(p.value("SedeId").toInt(), 4);
    EXPECT_EQ(p.value("TipoCont").toString(), QString());   // travels empty

    // An emptied professional no longer filters, and loses the name shown.
    {
        // Erased by the user: its text goes with the keys.
        auto* medico = find<LookupComboBox>(h, "edMedicoId");
        fd::focus(medico);
        for (int i = 0; i < 4; ++i)
            fd::pressKey(medico, Qt::Key_Backspace);
        QString error;
        EXPECT_TRUE(medico->validateEdit(&error)) << error.toStdString();
    }
    EXPECT_EQ(find<LookupComboBox>(h, "edMedicoId")->Tag(), 0);
    EXPECT_EQ(find<QLabel>(h, "lbUsuarioId")->text(), QString());

    // The rebuild, with the right: asked with No as default; No sends nothing.
    clock.advanceSecs(120);   // past the rights cache
    permisos(QStringLiteral("RUN=S,ACT=S"));
    TfrmBase* h2 = hub();
    ASSERT_TRUE(find<QPushButton>(h2, "btActualiza")->isEnabled());
    find<ImageComboBox>(h2, "cbArchivoRIPS")->setEditValue(QStringLiteral("TD"));
    messages.answerDialog(mrNo);
    fd::clickButton(h2, QStringLiteral("btActualiza"));
    EXPECT_EQ(messages.entries().back().text,
              QStringLiteral("Confirma Actualizar los registros de RIPS para Todos los Archivos desde la Historia Clínica?"));
    EXPECT_EQ(messages.entries().back().defaultButton, mbNo);
    EXPECT_TRUE(calls("THospitalInf.ActualizarRIPS").isEmpty());
    messages.answerDialog(mrYes);
    fd::clickButton(h2, QStringLiteral("btActualiza"));
    ASSERT_EQ(calls("THospitalInf.ActualizarRIPS").size(), 1);
    EXPECT_EQ(sentParams("THospitalInf.ActualizarRIPS").value("TipoRIPS").toString(), QStringLiteral("TD"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Se finalizó el proceso de actualizar RIPS desde la historia clínica"));

    // Missing dates: nothing is sent.
    find<DateEdit>(h2, "edFechaFin")->setEditValue(QVariant());
    messages.answerDialog(mrYes);
    fd::clickButton(h2, QStringLiteral("btActualiza"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado la Fecha Final"));
    EXPECT_EQ(calls("THospitalInf.ActualizarRIPS").size(), 1);
}

// A code refused when its box was left stays in the box when the user goes on; listing
// or rebuilding checks it again and stops, instead of working on a wider selection.
TEST_F(ReviewTest, ACodeRefusedWhenItsBoxWasLeftIsRefusedAgainBeforeListingOrRebuilding)
{
    permisos(QStringLiteral("RUN=S,ACT=S"));
    const struct {
        const char* box;
        const char* method;
        QByteArray reply;
        const char* code;
        QString message;
        const char* button;
    } cases[] = {
        {"edMedicoId", "THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {}), "999",
         QStringLiteral("El número de Identificación especificado no fue encontrado."), "btAceptar"},
        {"dbEntidadId", "THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {}),
         "XX9", QStringLiteral("El código de Aseguradora especificado no fue encontrado"), "btActualiza"},
    };
    reply("THospitalInf.getRegistrosRIPS", Reply().table("result", kConsRows, {}));
    for (const auto& c : cases) {
        TfrmBase* h = hub();
        ASSERT_TRUE(h);
        find<ImageComboBox>(h, "cbArchivoRIPS")->setEditValue(QStringLiteral("AP"));
        reply(QString::fromLatin1(c.method), c.reply);
        EXPECT_EQ(typeAndLeave(h, c.box, c.code), c.message) << c.box;
        fd::focus(find<QWidget>(h, "edFechaIni"));   // the user goes on to another box
        messages.clear();
        messages.answerDialog(mrYes);
        fd::clickButton(h, QString::fromLatin1(c.button));
        fd::processEvents();
        EXPECT_TRUE(messages.texts().contains(c.message)) << c.box << messages.texts().join('\n').toStdString();
    }
    EXPECT_TRUE(calls("THospitalInf.getRegistrosRIPS").isEmpty());
    EXPECT_TRUE(calls("THospitalInf.ActualizarRIPS").isEmpty());
}

TEST_F(ReviewTest, AnEditAppliesToEverySelectedRowKeepingEachKey)
{
    reply("THospitalInf.getRegistrosRIPS",
          Reply().table("result", kConsRows,
                        {{10, "FV", 1001, 1, at(2024, 2, 10), at(2020, 1, 15), "10", "13", "A09", "ANA", "AC"},
                         {11, "FV", 1001, 2, at(2024, 2, 10), at(2020, 1, 15), "10", "13", "A09", "ANA", QVariant()},
                         {12, "FV", 1002, 1, at(2024, 2, 11), at(1950, 6, 1), "10", "13", "I10X", "LUIS", "AN"},
                         {13, "FV", 1003, 1, at(2024, 2, 12), at(1990, 2, 2), "10", "13", "J069", "EVA", "AC"}}));
    TfrmBase* list = openList(hub(), "AC");
    ASSERT_TRUE(list) << messages.texts().join('\n').toStdString();
    TClientDataSet* d = datos(list);
    ASSERT_EQ(d->RecordCount(), 4);
    // Ages filled as the rows arrive.
    d->First();
    EXPECT_EQ(d->FieldByName("EdadAA")->AsInteger(), 4);
    EXPECT_EQ(d->FieldByName("GrupoEdad")->AsString(), QStringLiteral("001-004"));

    // Row styles: no state "StateSU", "AC" "StateCE", others the grid's.
    GridView* g = grid(list);
    const auto style = [&](int row) {
        CellStyle* s = g->OnGetContentStyle(GridRecord(g, row), g->columnByField(QStringLiteral("Documento")));
        return s ? s->Name : QString();
    };
    EXPECT_EQ(style(0), dm->getStyle(QStringLiteral("StateCE"))->Name);
    EXPECT_EQ(style(1), dm->getStyle(QStringLiteral("StateSU"))->Name);
    EXPECT_EQ(style(2), QString());

    // Three rows selected, the second current: the editor saves purpose "01" for all.
    reply("THospitalInf.getRIPSConsultaParams",
          Reply()
              .table("result", kRegistroCols,
                     {{"FV", 1001, 2, "AC", at(2024, 2, 10), at(2024, 2, 10, 8, 0), "01", "13", "A09", "DIARREA", "1",
                       "", "", "", "", "", "", 0, "", "", "", "", 45000.0}})
              .table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}})
              .table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}, {"01", "ATENCION DEL PARTO"}}));
    d->SetRecNo(2);
    selectRows(list, {0, 1, 2});
    onModal(QStringLiteral("TfrmServiceRecordUpdateECns"),
            [](TfrmBase& editor) { fd::clickButton(&editor, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(list, "acEditar"));
    fd::processEvents();
    const QList<StandInRequest> saves = calls("THospitalInf.ActualizarRIPSConsulta");
    ASSERT_EQ(saves.size(), 1) << messages.texts().join('\n').toStdString();
    const QString registros = saves.first().param(QStringLiteral("Registros"));
    EXPECT_TRUE(registros.contains(QStringLiteral(R"([["TipoDocId",1,4],["Documento",3,0],["ItemId",3,0]])")))
        << registros.toStdString();
    EXPECT_EQ(fd::tableRows(registros).size(), 3);
    const struct {
        int documento, item;
        const char* finalidad;
        const char* diagnostico;
    } expected[] = {{1001, 1, "01", "A09"}, {1001, 2, "01", "A09"}, {1002, 1, "01", "A09"}, {1003, 1, "10", "J069"}};
    EXPECT_EQ(d->RecNo(), 2);   // the focus is back on the row that was current
    d->First();
    for (const auto& e : expected) {
        SCOPED_TRACE(e.documento * 10 + e.item);
        EXPECT_EQ(d->FieldByName("Documento")->AsInteger(), e.documento);
        EXPECT_EQ(d->FieldByName("ItemId")->AsInteger(), e.item);
        EXPECT_EQ(d->FieldByName("Finalidad")->AsString(), QString::fromLatin1(e.finalidad));
        EXPECT_EQ(d->FieldByName("DiagnostSal")->AsString(), QString::fromLatin1(e.diagnostico));
        d->Next();
    }

    // Cancelling the editor changes nothing.
    onModal(QStringLiteral("TfrmServiceRecordUpdateECns"), [](TfrmBase& editor) { editor.Close(mrCancel); });
    selectRows(list, {3});
    d->SetRecNo(4);
    ASSERT_TRUE(run(list, "acEditar"));
    fd::processEvents();
    EXPECT_EQ(calls("THospitalInf.ActualizarRIPSConsulta").size(), 1);
    EXPECT_EQ(d->FieldByName("Finalidad")->AsString(), QStringLiteral("10"));

    // Without "CNS": Enter and double click do nothing; the export still works.
    clock.advanceSecs(120);
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* other = openList(hub(), "AC");
    ASSERT_TRUE(other);
    EXPECT_FALSE(action(other, "acEditar")->isEnabled());
    const int created = int(shell->requests().size());
    dblClickCell(grid(other), 0, QStringLiteral("tvDatosDocumento"));
    EXPECT_EQ(int(shell->requests().size()), created);
    ASSERT_TRUE(run(other, "acExcel"));
    EXPECT_TRUE(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("Temp/RIPS Consulta_1.xlsx"))))
        << messages.texts().join('\n').toStdString();
}

TEST_F(ReviewTest, WithNothingSelectedTheEditAppliesToTheFocusedRow)
{
    reply("THospitalInf.getRegistrosRIPS",
          Reply().table("result", kConsRows,
                        {{10, "FV", 1001, 1, at(2024, 2, 10), at(2020, 1, 15), "10", "13", "A09", "ANA", "AC"},
                         {11, "FV", 1001, 2, at(2024, 2, 10), at(2020, 1, 15), "10", "13", "A09", "ANA", "AC"}}));
    TfrmBase* list = openList(hub(), "AC");
    ASSERT_TRUE(list) << messages.texts().join('\n').toStdString();
    // Just opened: the first row is focused and none is selected yet.
    ASSERT_TRUE(grid(list)->selectedRecNos().empty());
    reply("THospitalInf.getRIPSConsultaParams",
          Reply()
              .table("result", kRegistroCols,
                     {{"FV", 1001, 1, "AC", at(2024, 2, 10), at(2024, 2, 10, 8, 0), "01", "13", "A09", "DIARREA", "1",
                       "", "", "", "", "", "", 0, "", "", "", "", 45000.0}})
              .table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}})
              .table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}, {"01", "ATENCION DEL PARTO"}}));
    onModal(QStringLiteral("TfrmServiceRecordUpdateECns"),
            [](TfrmBase& editor) { fd::clickButton(&editor, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(list, "acEditar"));
    fd::processEvents();
    const QList<StandInRequest> saves = calls("THospitalInf.ActualizarRIPSConsulta");
    ASSERT_EQ(saves.size(), 1) << messages.texts().join('\n').toStdString();
    const QList<QVariantMap> keys = fd::tableRows(saves.first().param(QStringLiteral("Registros")));
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys[0].value("TipoDocId").toString(), QStringLiteral("FV"));
    EXPECT_EQ(keys[0].value("Documento").toInt(), 1001);
    EXPECT_EQ(keys[0].value("ItemId").toInt(), 1);
    TClientDataSet* d = datos(list);
    d->First();
    EXPECT_EQ(d->FieldByName("Finalidad")->AsString(), QStringLiteral("01"));
    d->Next();
    EXPECT_EQ(d->FieldByName("Finalidad")->AsString(), QStringLiteral("10"));
}

// "Modificar" goes by the list's own operation on the module: without it neither the
// action, Enter nor a double click opens the editor; the newborns' "Agregar Hijo" and
// "Eliminar Hijo" keep theirs.
TEST_F(ReviewTest, WithoutItsOperationRightAListIsOnlyShown)
{
    struct Case {
        const char* tipo;
        const char* rights;
        bool edits;
        const char* editor;
    };
    const Case cases[] = {
        {"AC", "RUN=S,ACT=S,CNS=S", true, "TfrmServiceRecordUpdateECns"},
        {"AC", "RUN=S,ACT=S,RNA=S,HSP=S", false, "TfrmServiceRecordUpdateECns"},
        {"AN", "RUN=S,ACT=S,RNA=S", true, "TfrmServiceRecordUpdateENac"},
        {"AN", "RUN=S,ACT=S,CNS=S", false, "TfrmServiceRecordUpdateENac"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.rights);
        clock.advanceSecs(120);   // past the rights cache
        permisos(QString::fromLatin1(c.rights));
        if (QLatin1String(c.tipo) == QLatin1String("AN"))
            reply("THospitalInf.getRegistrosRIPS",
                  Reply().table("result", kNacRows, {{20, "FV", 2001, 1, 1, at(2024, 2, 5, 3, 10), "F", 3100.0, "P070", "AC"}}));
        else
            reply("THospitalInf.getRegistrosRIPS",
                  Reply().table("result", kConsRows,
                                {{10, "FV", 1001, 1, at(2024, 2, 10), at(2020, 1, 15), "10", "13", "A09", "ANA", "AC"}}));
        TfrmBase* list = openList(hub(), c.tipo);
        ASSERT_TRUE(list) << messages.texts().join('\n').toStdString();
        datos(list)->First();
        selectRows(list, {0});
        EXPECT_EQ(action(list, QStringLiteral("acEditar"))->isEnabled(), c.edits);
        if (QLatin1String(c.tipo) == QLatin1String("AN"))
            for (const char* name : {"acNuevo", "acEliminar"})
                EXPECT_TRUE(action(list, QString::fromLatin1(name))->isEnabled()) << name;
        if (c.edits)
            continue;
        bool opened = false;
        onModal(QString::fromLatin1(c.editor), [&](TfrmBase& editor) {
            opened = true;
            editor.Close();
        });
        grid(list)->OnDblClick();
        EXPECT_FALSE(run(list, "acEditar"));
        fd::processEvents();
        EXPECT_FALSE(opened);
        EXPECT_FALSE(request(QString::fromLatin1(c.editor)));
    }
}

TEST_F(ReviewTest, NewbornsAreAddedDeletedAndReloaded)
{
    reply("THospitalInf.getRegistrosRIPS",
          Reply().table("result", kNacRows,
                        {{20, "FV", 2001, 1, 1, at(2024, 2, 5, 3, 10), "F", 3100.0, "P070", "AC"},
                         {20, "FV", 2001, 1, 2, at(2024, 2, 5, 3, 14), "M", 2900.0, "P070", "AC"}}));
    TfrmBase* list = openList(hub(), "AN");
    ASSERT_TRUE(list) << messages.texts().join('\n').toStdString();
    TClientDataSet* d = datos(list);
    ASSERT_EQ(d->RecordCount(), 2);
    EXPECT_FALSE(bool(d->BeforePost));   // no age rule on newborns
    const auto nacido = [](int hijo, const char* sexo) {
        return QVariantList{"FV", 2001, 1, hijo, "AC", at(2024, 2, 5), at(2024, 2, 5, 3, 10), sexo, 38, 1, 3100.0,
                            "P070", "NORMAL", "", "", QVariant()};
    };

    // "Agregar Hijo": the editor gets "Operacion=7" and the saved child is appended.
    reply("THospitalInf.getRIPSRNacParams", Reply().table("result", kNacidoCols, {nacido(2, "M")}));
    reply("THospitalInf.ActualizarRIPSRNac", Reply().table("Registro", kNacidoCols, {nacido(3, "F")}));
    d->SetRecNo(2);
    selectRows(list, {1});
    // Each editor opened is accepted as it comes up (refused, it is cancelled).
    const auto acceptNext = [this] {
        onModal(QStringLiteral("TfrmServiceRecordUpdateENac"), [](TfrmBase& editor) {
            fd::clickButton(&editor, QStringLiteral("btAceptar"));
            if (editor.isVisible())
                editor.Close(mrCancel);
        });
    };
    acceptNext();
    ASSERT_TRUE(run(list, "acNuevo"));
    fd::processEvents();
    ASSERT_TRUE(request(QStringLiteral("TfrmServiceRecordUpdateENac")));
    EXPECT_TRUE(params(QStringLiteral("TfrmServiceRecordUpdateENac")).contains(QStringLiteral("Operacion=7")));
    ASSERT_EQ(d->RecordCount(), 3) << messages.texts().join('\n').toStdString();
    d->Last();
    EXPECT_EQ(d->FieldByName("HijoId")->AsInteger(), 3);

    // "Eliminar Hijo" on child 2 removes its row; on child 1 the row stays with the server's values.
    reply("THospitalInf.ActualizarRIPSRNac", Reply().table("Registro", kNacidoCols, {nacido(2, "M")}));
    d->SetRecNo(2);
    selectRows(list, {1});
    acceptNext();
    ASSERT_TRUE(run(list, "acEliminar"));
    fd::processEvents();
    EXPECT_EQ(d->RecordCount(), 2) << messages.texts().join('\n').toStdString();
    QVariantList vacio = nacido(1, "");
    vacio[10] = QVariant();
    reply("THospitalInf.getRIPSRNacParams", Reply().table("result", kNacidoCols, {nacido(1, "F")}));
    reply("THospitalInf.ActualizarRIPSRNac", Reply().table("Registro", kNacidoCols, {vacio}));
    d->SetRecNo(1);
    selectRows(list, {0});
    acceptNext();
    ASSERT_TRUE(run(list, "acEliminar"));
    fd::processEvents();
    ASSERT_EQ(d->RecordCount(), 2);
    d->First();
    EXPECT_EQ(d->FieldByName("HijoId")->AsInteger(), 1);
    EXPECT_TRUE(d->FieldByName("Peso")->IsNull());

    // "Modificar" reloads the whole list from the server, with no age rule during the load.
    const int loads = int(calls("THospitalInf.getRegistrosRIPS").size());
    reply("THospitalInf.getRIPSRNacParams", Reply().table("result", kNacidoCols, {nacido(1, "F")}));
    reply("THospitalInf.ActualizarRIPSRNac", Reply().table("Registro", kNacidoCols, {nacido(1, "F")}));
    d->SetRecNo(1);
    selectRows(list, {0});
    acceptNext();
    ASSERT_TRUE(run(list, "acEditar"));
    fd::processEvents();
    EXPECT_EQ(int(calls("THospitalInf.getRegistrosRIPS").size()), loads + 1);
    EXPECT_FALSE(bool(d->BeforePost));
}

// A newborn modified is saved when the list is read again: a read that fails is shown
// once the editor has closed, instead of holding the saved newborn open to be saved twice.
TEST_F(ReviewTest, ANewbornModifiedClosesItsEditorEvenWhenTheListCannotBeReadAgain)
{
    reply("THospitalInf.getRegistrosRIPS",
          Reply().table("result", kNacRows, {{20, "FV", 2001, 1, 1, at(2024, 2, 5, 3, 10), "F", 3100.0, "P070", "AC"}}));
    TfrmBase* list = openList(hub(), "AN");
    ASSERT_TRUE(list) << messages.texts().join('\n').toStdString();
    TClientDataSet* d = datos(list);
    ASSERT_EQ(d->RecordCount(), 1);
    const QVariantList nacido{"FV", 2001, 1, 1, "AC", at(2024, 2, 5), at(2024, 2, 5, 3, 10), "F", 38, 1, 3100.0,
                              "P070", "NORMAL", "", "", QVariant()};
    reply("THospitalInf.getRIPSRNacParams", Reply().table("result", kNacidoCols, {nacido}));
    reply("THospitalInf.ActualizarRIPSRNac", Reply().table("Registro", kNacidoCols, {nacido}));
    server.on(QStringLiteral("THospitalInf.getRegistrosRIPS"), StandInReply::exception(QStringLiteral("Sin conexión")));
    d->SetRecNo(1);
    selectRows(list, {0});
    bool open = true;
    onModal(QStringLiteral("TfrmServiceRecordUpdateENac"), [&open](TfrmBase& editor) {
        fd::clickButton(&editor, QStringLiteral("btAceptar"));
        open = editor.isVisible();
        if (open)
            editor.Close(mrCancel);
    });
    ASSERT_TRUE(run(list, "acEditar"));
    fd::processEvents();
    EXPECT_FALSE(open) << "the saved newborn stayed open to be saved again";
    EXPECT_EQ(calls("THospitalInf.ActualizarRIPSRNac").size(), 1);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Sin conexión"))) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(d->RecordCount(), 1);
}

// A newborn's save whose reply leaves out the saved child adds no row, and changes no
// row, with the record as it was sent.
TEST_F(ReviewTest, ANewbornSaveWhoseReplyLeavesOutTheChildChangesNoRow)
{
    reply("THospitalInf.getRegistrosRIPS",
          Reply().table("result", kNacRows,
                        {{20, "FV", 2001, 1, 1, at(2024, 2, 5, 3, 10), "F", 3100.0, "P070", "AC"},
                         {20, "FV", 2001, 1, 2, at(2024, 2, 5, 3, 14), "M", 2900.0, "P070", "AC"}}));
    TfrmBase* list = openList(hub(), "AN");
    ASSERT_TRUE(list) << messages.texts().join('\n').toStdString();
    TClientDataSet* d = datos(list);
    ASSERT_EQ(d->RecordCount(), 2);
    reply("THospitalInf.getRIPSRNacParams",
          Reply().table("result", kNacidoCols,
                        {{"FV", 2001, 1, 1, "AC", at(2024, 2, 5), at(2024, 2, 5, 3, 10), "F", 38, 1, 3000.0, "P070",
                          "NORMAL", "", "", QVariant()}}));
    reply("THospitalInf.ActualizarRIPSRNac", Reply().value("Total", 1));
    for (const char* action : {"acNuevo", "acEliminar"}) {
        d->SetRecNo(1);
        selectRows(list, {0});
        const int saves = int(calls("THospitalInf.ActualizarRIPSRNac").size());
        onModal(QStringLiteral("TfrmServiceRecordUpdateENac"), [](TfrmBase& editor) {
            fd::clickButton(&editor, QStringLiteral("btAceptar"));
            if (editor.isVisible())
                editor.Close(mrCancel);
        });
        ASSERT_TRUE(run(list, action));
        fd::processEvents();
        ASSERT_EQ(int(calls("THospitalInf.ActualizarRIPSRNac").size()), saves + 1) << action;
        EXPECT_EQ(d->RecordCount(), 2) << action;
        d->First();
        EXPECT_EQ(d->FieldByName("HijoId")->AsInteger(), 1) << action;
        EXPECT_EQ(d->FieldByName("Peso")->AsFloat(), 3100.0) << action;
        EXPECT_EQ(d->FieldByName("Sexo")->AsString(), QStringLiteral("F")) << action;
    }
}

// The reload after a newborn is modified shows what the server answers: a reply without
// rows shows none, never the rows loaded before.
TEST_F(ReviewTest, ANewbornReloadAnsweredWithoutRowsShowsNone)
{
    reply("THospitalInf.getRegistrosRIPS",
          Reply().table("result", kNacRows,
                        {{20, "FV", 2001, 1, 1, at(2024, 2, 5, 3, 10), "F", 3100.0, "P070", "AC"},
                         {20, "FV", 2001, 1, 2, at(2024, 2, 5, 3, 14), "M", 2900.0, "P070", "AC"}}));
    TfrmBase* list = openList(hub(), "AN");
    ASSERT_TRUE(list) << messages.texts().join('\n').toStdString();
    TClientDataSet* d = datos(list);
    ASSERT_EQ(d->RecordCount(), 2);
    const QVariantList nacido{"FV", 2001, 1, 1, "AC", at(2024, 2, 5), at(2024, 2, 5, 3, 10), "F", 38, 1, 3100.0,
                              "P070", "NORMAL", "", "", QVariant()};
    reply("THospitalInf.getRIPSRNacParams", Reply().table("result", kNacidoCols, {nacido}));
    reply("THospitalInf.ActualizarRIPSRNac", Reply().table("Registro", kNacidoCols, {nacido}));
    reply("THospitalInf.getRegistrosRIPS", Reply().value("Total", 0));
    d->SetRecNo(1);
    selectRows(list, {0});
    onModal(QStringLiteral("TfrmServiceRecordUpdateENac"), [](TfrmBase& editor) {
        fd::clickButton(&editor, QStringLiteral("btAceptar"));
        if (editor.isVisible())
            editor.Close(mrCancel);
    });
    ASSERT_TRUE(run(list, "acEditar"));
    fd::processEvents();
    ASSERT_EQ(calls("THospitalInf.getRegistrosRIPS").size(), 2) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(!d->Active() || d->IsEmpty());
}

TEST_F(ReviewTest, AStayBilledForOtherThanItsDaysHasItsEntryCellHighlighted)
{
    const struct {
        QVariant ingreso, salida;
        double cantidad;
        bool highlighted;
    } cases[] = {
        {at(2024, 3, 1, 8, 0), at(2024, 3, 4, 8, 0), 3, false},
        {at(2024, 3, 1, 8, 0), at(2024, 3, 4, 8, 0), 2, true},
        {at(2024, 3, 1, 8, 0), at(2024, 3, 4, 19, 0), 3, false},   // 3.46 days: 3
        {at(2024, 3, 1, 8, 0), at(2024, 3, 4, 21, 0), 3, true},    // 3.54 days: 4
        {QVariant(), at(2024, 3, 4, 8, 0), 9, false},
    };
    QList<QVariantList> rows;
    int n = 0;
    for (const auto& c : cases)
        rows << QVariantList{30 + n, "FV", 3001 + n++, c.ingreso, c.salida, c.cantidad, "AC"};
    reply("THospitalInf.getRegistrosRIPS",
          Reply().table("result", {"IngresoId:I", "TipoDocId:S4", "Documento:I", "FechaIngreso:D", "FechaSalida:D",
                                   "Cantidad:C", "Estado:S2"},
                        rows));
    TfrmBase* list = openList(hub(), "AH");
    ASSERT_TRUE(list) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("RIPS de Hopitalización"));
    GridView* g = grid(list);
    const auto style = [&](int row, const char* field) {
        CellStyle* s = g->OnGetContentStyle(GridRecord(g, row), g->columnByField(QString::fromLatin1(field)));
        return s ? s->Name : QString();
    };
    const QString estado = dm->getStyle(QStringLiteral("StateCE"))->Name;
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(style(i, "IngresoId"), cases[i].highlighted ? QStringLiteral("Resaltado") : estado) << i;
        EXPECT_EQ(style(i, "Documento"), estado) << i;   // only the entry cell
    }
}

} // namespace servicerecord_review
