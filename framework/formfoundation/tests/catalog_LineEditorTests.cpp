// Line editors: a copy of the opener's row in, the row (and the refreshed header) out on
// Accept, nothing on Cancel; the row handed back lands on the line the editor was opened
// on, wherever the opener's cursor went meanwhile.
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/LineEditorMode.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The newborns of a birth record: ProductoId, Nombre, Peso.
void newborns(TClientDataSet& ds)
{
    ds.Close();
    ds.FieldDefs().Clear();
    ds.FieldDefs().Add(QStringLiteral("ProductoId"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 40);
    ds.FieldDefs().Add(QStringLiteral("Peso"), ftInteger);
    ds.CreateDataSet();
    ds.AppendRecord({1, QStringLiteral("HIJO DE ANA"), 3100});
    ds.AppendRecord({2, QStringLiteral("HIJA DE ANA"), 2900});
    ds.AppendRecord({3, QStringLiteral("HIJO DE LUZ"), 3500});
}

QStringList names(TClientDataSet& ds)
{
    QStringList out;
    const TBookmark keep = ds.GetBookmark();
    for (ds.First(); !ds.Eof(); ds.Next())
        out << ds.FieldByName(QStringLiteral("Nombre"))->AsString();
    ds.GotoBookmark(keep);
    return out;
}

const CatalogEditorSpec kNacE{
    .formClass = "TfrmTestLineNacE",
    .caption = "Recién Nacido",
    .page = " Recién Nacido ",
    .fields = {{.objectName = "dbNombre", .field = "Nombre", .label = "Nombre :", .kind = EditorKind::Upper},
               {.objectName = "dbPeso", .field = "Peso", .label = "Peso :", .kind = EditorKind::Calc}},
    .newDefaults = {{"Peso", 3000}},
    .required = {{.objectName = "dbNombre", .message = "No se ha especificado el nombre"}},
    .line = LineEditorSpec{.rowName = "Producto"},
};
QUORLA_REGISTER_CATALOG_EDITOR(kNacE);

class LineEditorTest : public moduletest::ModuleFixture {
protected:
    void SetUp() override
    {
        ModuleFixture::SetUp();
        newborns(lines);
    }

    // Opens the editor on the line at row `at` as the birth record does; `fn` drives it.
    TRecOperation edit(TRecOperation op, int at, std::function<void(CatalogEditorForm&)> fn)
    {
        lines.SetRecNo(at);
        onModal(QStringLiteral("TfrmTestLineNacE"), [fn](TfrmBase& f) { fn(dynamic_cast<CatalogEditorForm&>(f)); });
        return kOpener.open(opener, lines, op, {QStringLiteral("FechaParto=05/03/2024")});
    }

    const LineEditorOpener kOpener{.library = "CLINICALRECORDFORMS.BPL", .cls = "TfrmTestLineNacE",
                                   .line = {.rowName = "Producto"}};
    TClientDataSet lines;
    TfrmBase opener;
};

TEST_F(LineEditorTest, TheEditorWorksOnACopyAndItsRowLandsOnTheLineItWasOpenedOn)
{
    shell->adopt(&opener);
    opener.setFreeOnClose(false);
    // Modify the second line; the opener's cursor moves while the editor is open.
    EXPECT_EQ(edit(rcMod, 2,
                   [this](CatalogEditorForm& f) {
                       EXPECT_EQ(f.Caption(), QStringLiteral("Recién Nacido"));
                       EXPECT_NE(f.tbRegistro(), &lines);
                       EXPECT_EQ(f.tbRegistro()->RecordCount(), 1);
                       EXPECT_EQ(f.tbRegistro()->FieldByName(QStringLiteral("Nombre"))->AsString(),
                                 QStringLiteral("HIJA DE ANA"));
                       EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNombre"), QStringLiteral("HIJA DE ANA MARIA")), QString());
                       lines.Last();
                       f.btAceptar()->click();
                   }),
              rcMod);
    EXPECT_EQ(params(QStringLiteral("TfrmTestLineNacE")), (QStringList{"Producto", "Operacion=1", "FechaParto=05/03/2024"}));
    EXPECT_EQ(names(lines), (QStringList{"HIJO DE ANA", "HIJA DE ANA MARIA", "HIJO DE LUZ"}));

    // A new line starts with the opener's fields and the table's defaults, and is appended.
    EXPECT_EQ(edit(rcAdd, 1,
                   [this](CatalogEditorForm& f) {
                       TClientDataSet* rec = f.tbRegistro();
                       ASSERT_EQ(rec->RecordCount(), 1);
                       EXPECT_TRUE(rec->FieldByName(QStringLiteral("Nombre"))->IsNull());
                       EXPECT_EQ(rec->FieldByName(QStringLiteral("Peso"))->AsInteger(), 3000);
                       EXPECT_NE(rec->FindField(QStringLiteral("ProductoId")), nullptr);
                       // Required values are checked as in any editor.
                       f.btAceptar()->click();
                       EXPECT_EQ(messages.texts().value(messages.texts().size() - 1),
                                 QStringLiteral("No se ha especificado el nombre"));
                       typeAndLeave(&f, QStringLiteral("dbNombre"), QStringLiteral("HIJO DE EVA"));
                       f.btAceptar()->click();
                   }),
              rcAdd);
    EXPECT_EQ(names(lines), (QStringList{"HIJO DE ANA", "HIJA DE ANA MARIA", "HIJO DE LUZ", "HIJO DE EVA"}));

    // Delete: the question is the caption, the fields are off, Accept confirms; the line
    // opened on goes, not the one the cursor moved to.
    EXPECT_EQ(edit(rcDel, 1,
                   [this](CatalogEditorForm& f) {
                       EXPECT_EQ(f.Caption(), QStringLiteral("Eliminar Recién Nacido?"));
                       EXPECT_FALSE(f.control(QStringLiteral("dbNombre"))->isEnabled());
                       EXPECT_TRUE(f.btAceptar()->isEnabled());
                       lines.Last();
                       f.btAceptar()->click();
                   }),
              rcDel);
    EXPECT_EQ(names(lines), (QStringList{"HIJA DE ANA MARIA", "HIJO DE LUZ", "HIJO DE EVA"}));

    // View: nothing can change and nothing comes back.
    EXPECT_EQ(edit(rcCon, 1,
                   [](CatalogEditorForm& f) {
                       EXPECT_FALSE(f.control(QStringLiteral("dbNombre"))->isEnabled());
                       EXPECT_FALSE(f.btAceptar()->isEnabled());
                       EXPECT_EQ(f.Caption(), QStringLiteral("Recién Nacido"));
                   }),
              rcNone);
    // Cancel: nothing comes back, whatever was typed.
    EXPECT_EQ(edit(rcMod, 1,
                   [this](CatalogEditorForm& f) {
                       typeAndLeave(&f, QStringLiteral("dbNombre"), QStringLiteral("OTRO"));
                       f.btCerrar()->click();
                   }),
              rcNone);
    EXPECT_EQ(names(lines), (QStringList{"HIJA DE ANA MARIA", "HIJO DE LUZ", "HIJO DE EVA"}));
    EXPECT_FALSE(request(QStringLiteral("TfrmTestLineNacE"))->finished);
}

// The hand-back alone, as an editor that saves through the server returns it.
TEST(LineEditorOpener, AReturnedRowAndHeaderAreAppliedByTheirOperation)
{
    TClientDataSet row;
    newborns(row);
    row.SetRecNo(3);   // the row handed back is the one-row dataset's first
    TClientDataSet header;
    header.FieldDefs().Add(QStringLiteral("Total"), ftInteger);
    header.CreateDataSet();
    header.AppendRecord({9999});
    TClientDataSet ownHeader;
    const LineEditorSpec spec{.rowName = "Evolucion", .resultName = "Registro", .headerName = "Documento"};

    const struct {
        const char* what;
        TRecOperation op;
        QStringList after;
        TRecOperation applied;
    } cases[] = {
        {"append", rcAdd, {"HIJO DE ANA", "HIJA DE ANA", "HIJO DE LUZ", "HIJO DE ANA"}, rcAdd},
        {"modify the opened line", rcMod, {"HIJO DE ANA", "HIJO DE ANA", "HIJO DE LUZ"}, rcMod},
        {"void the opened line", rcAnl, {"HIJO DE ANA", "HIJO DE ANA", "HIJO DE LUZ"}, rcAnl},
        {"delete the opened line", rcDel, {"HIJO DE ANA", "HIJO DE LUZ"}, rcDel},
        {"view", rcCon, {"HIJO DE ANA", "HIJA DE ANA", "HIJO DE LUZ"}, rcNone},
    };
    for (const auto& c : cases) {
        TClientDataSet lines;
        newborns(lines);
        lines.SetRecNo(2);
        const TBookmark at = lines.GetBookmark();
        lines.Last();
        ownHeader.Close();
        StringList results;
        results.addObject(QStringLiteral("Registro"), &row);
        results.addObject(QStringLiteral("Documento"), &header);
        results.add(QStringLiteral("Operacion=") + QString::number(int(c.op)));
        EXPECT_EQ(LineEditorOpener::apply(lines, at, results, spec, &ownHeader), c.applied) << c.what;
        EXPECT_EQ(names(lines), c.after) << c.what;
        ASSERT_EQ(ownHeader.RecordCount(), 1) << c.what;
        EXPECT_EQ(ownHeader.FieldByName(QStringLiteral("Total"))->AsInteger(), 9999);
    }

    // The opened line is gone by the time the row comes back: nothing is overwritten.
    TClientDataSet lines;
    newborns(lines);
    lines.SetRecNo(2);
    const TBookmark at = lines.GetBookmark();
    lines.Delete();
    StringList results;
    results.addObject(QStringLiteral("Registro"), &row);
    results.add(QStringLiteral("Operacion=1"));
    EXPECT_EQ(LineEditorOpener::apply(lines, at, results, spec), rcNone);
    EXPECT_EQ(names(lines), (QStringList{"HIJO DE ANA", "HIJO DE LUZ"}));
    // A deletion the server made goes whatever row came back (none, an empty or a closed
    // one); an addition or change without its row adds or overwrites nothing.
    {
        TClientDataSet emptyRow;
        newborns(emptyRow);
        emptyRow.EmptyDataSet();
        TClientDataSet closedRow;
        const struct {
            const char* what;
            TRecOperation op;
            TClientDataSet* returned;
            QStringList after;
            TRecOperation applied;
        } rowless[] = {
            {"delete, no row", rcDel, nullptr, {"HIJO DE ANA", "HIJO DE LUZ"}, rcDel},
            {"delete, empty row", rcDel, &emptyRow, {"HIJO DE ANA", "HIJO DE LUZ"}, rcDel},
            {"delete, closed row", rcDel, &closedRow, {"HIJO DE ANA", "HIJO DE LUZ"}, rcDel},
            {"append, empty row", rcAdd, &emptyRow, {"HIJO DE ANA", "HIJA DE ANA", "HIJO DE LUZ"}, rcNone},
            {"modify, empty row", rcMod, &emptyRow, {"HIJO DE ANA", "HIJA DE ANA", "HIJO DE LUZ"}, rcNone},
        };
        for (const auto& c : rowless) {
            TClientDataSet some;
            newborns(some);
            some.SetRecNo(2);
            const TBookmark opened = some.GetBookmark();
            StringList back;
            if (c.returned)
                back.addObject(QStringLiteral("Registro"), c.returned);
            back.add(QStringLiteral("Operacion=") + QString::number(int(c.op)));
            EXPECT_EQ(LineEditorOpener::apply(some, opened, back, spec), c.applied) << c.what;
            EXPECT_EQ(names(some), c.after) << c.what;
        }
    }
    // Nothing handed back (a cancelled editor): nothing changes.
    StringList none;
    EXPECT_EQ(LineEditorOpener::apply(lines, at, none, spec), rcNone);
    EXPECT_EQ(LineEditorMode::lastValue(lines, QStringLiteral("ProductoId")), 3);
    TClientDataSet empty;
    EXPECT_EQ(LineEditorMode::lastValue(empty, QStringLiteral("ProductoId")), 0);
}

} // namespace
