// What the client adds to the rows it is given: the attachment mark and the voucher
// numbers of a list row, the credit note of a novelty, the invoice of the objection,
// and a file's extension and its name with its size.
#include "framework/formfoundation/attachments/AttachmentCards.h"
#include "health/claimobjections/ObjectionRows.h"
#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

namespace {

// A one-row dataset with the fields named (texts "S", numbers "I"), posted through a rule.
struct Row {
    TClientDataSet ds{QStringLiteral("tb")};
    Row(const QList<TFieldDef>& fields, TClientDataSet::Event rule)
    {
        for (const TFieldDef& f : fields)
            ds.FieldDefs().Add(f.Name(), f.DataType(), f.Size());
        ds.CreateDataSet();
        ds.BeforePost = std::move(rule);
    }
    QString post(const QVariantMap& values, const char* result)
    {
        ds.Append();
        for (auto it = values.begin(); it != values.end(); ++it)
            ds.FieldByName(it.key())->SetValue(it.value());
        ds.Post();
        return ds.FieldByName(QString::fromLatin1(result))->AsString();
    }
};

TEST(ClaimObjectionRows, ListRowsTakeTheAttachmentMarkAndTheVoucherNumbers)
{
    struct Case {
        QVariantMap values;
        const char* field;
        const char* expected;
    };
    const Case cases[] = {
        {{{"AnexosId", 3}}, "NroAnexos", "1"},
        {{{"AnexosId", 0}}, "NroAnexos", ""},
        {{{"TipoDocGls", "CG"}, {"DocumentoGls", 77}}, "NroDocControl", "CG-77"},
        {{{"TipoDocGls", "CG"}, {"DocumentoGls", 0}}, "NroDocControl", ""},
        {{{"TipoDocGlsC", "CC"}, {"DocumentoGlsC", 12}}, "NroDocCierre", "CC-12"},
        {{{"TipoDocGlsC", "CC"}, {"DocumentoGlsC", 0}}, "NroDocCierre", ""},
        // A number the server sends as text or larger than 32 bits.
        {{{"TipoDocGls", "CG"}, {"DocumentoGls", 5000000000LL}}, "NroDocControl", "CG-5000000000"},
    };
    for (const Case& c : cases) {
        Row row({TFieldDef("AnexosId", ftInteger), TFieldDef("TipoDocGls", ftString, 4), TFieldDef("DocumentoGls", ftLargeint),
                 TFieldDef("TipoDocGlsC", ftString, 4), TFieldDef("DocumentoGlsC", ftLargeint),
                 TFieldDef("NroAnexos", ftInteger), TFieldDef("NroDocControl", ftString, 30),
                 TFieldDef("NroDocCierre", ftString, 30)},
                &ObjectionRows::listRow);
        EXPECT_EQ(row.post(c.values, c.field), QString::fromLatin1(c.expected)) << c.field;
    }
    // A list without the number fields keeps its texts.
    Row bare({TFieldDef("NroDocControl", ftString, 30)}, &ObjectionRows::listRow);
    EXPECT_EQ(bare.post({{"NroDocControl", "X-1"}}, "NroDocControl"), QStringLiteral("X-1"));
}

TEST(ClaimObjectionRows, NoveltiesAndTheObjectionTakeTheirDocumentNumbers)
{
    Row novedad({TFieldDef("TipoDocId", ftString, 4), TFieldDef("Documento", ftInteger), TFieldDef("TipoDocGls", ftString, 4),
                 TFieldDef("DocumentoGls", ftInteger), TFieldDef("NotaCredito", ftString, 30),
                 TFieldDef("NroDocControl", ftString, 30)},
                &ObjectionRows::noveltyRow);
    EXPECT_EQ(novedad.post({{"TipoDocId", "NC"}, {"Documento", 41}, {"TipoDocGls", "CG"}, {"DocumentoGls", 0}}, "NotaCredito"),
              QStringLiteral("NC-41"));
    EXPECT_EQ(novedad.ds.FieldByName("NroDocControl")->AsString(), QString());

    Row glosa({TFieldDef("TipoDocId", ftString, 4), TFieldDef("Documento", ftInteger), TFieldDef("NroFactura", ftString, 30)},
              &ObjectionRows::objectionRow);
    EXPECT_EQ(glosa.post({{"TipoDocId", "FV"}, {"Documento", 1520}}, "NroFactura"), QStringLiteral("FV-1520"));
    EXPECT_EQ(glosa.post({{"TipoDocId", "FV"}, {"Documento", 0}}, "NroFactura"), QString());
}

TEST(ClaimObjectionRows, AnAttachmentShowsItsExtensionAndItsSizeInKilobytesOrMegabytes)
{
    struct Case {
        const char* nombre;
        qint64 tamano;
        const char* extension;
        const char* nombreFinal;
    };
    const Case cases[] = {
        {"informe.pdf", 1199999, "pdf", "informe.pdf (1172 KB)"},
        {"informe.pdf", 1200000, "pdf", "informe.pdf (1 MB)"},
        {"rx.torax.jpeg", 5 * 1024 * 1024, "jpeg", "rx.torax.jpeg (5 MB)"},
        {"LEEME", 512, "def", "LEEME (0 KB)"},
        {"carpeta.v2\\acta", 2048, "def", "carpeta.v2\\acta (2 KB)"},
    };
    for (const Case& c : cases) {
        Row row({TFieldDef("NombreArc", ftString, 120), TFieldDef("Tamano", ftLargeint), TFieldDef("Extension", ftString, 20),
                 TFieldDef("NombreFinal", ftString, 60)},
                [](TClientDataSet& r) { attachmentCardRow(r); });
        EXPECT_EQ(row.post({{"NombreArc", c.nombre}, {"Tamano", c.tamano}}, "NombreFinal"), QString::fromLatin1(c.nombreFinal));
        EXPECT_EQ(row.ds.FieldByName("Extension")->AsString(), QString::fromLatin1(c.extension)) << c.nombre;
    }
}

} // namespace
