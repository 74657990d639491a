#pragma once
// What the FilesAndLibraries tests start from: the module fixture over
// "FILESANDLIBRARIES.BPL" with every right granted and a catalogue of four files, two
// of them published, in the server's order.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QDateTime>

#include <string>

namespace fltest {

namespace fd = formdriver;
using formdriver::Reply;

inline std::string s(const QString& q) { return q.toStdString(); }

inline const QStringList kCols{"UpdateId:I", "NombreUpd", "Carpeta", "Descripcion:M", "Estado:S2", "Tamano:I", "FechaIng:D"};

inline QVariantList fila(int id, const QString& nombre, const QString& estado, int tamano = 2048)
{
    return {id, nombre, "Modules", "Archivo " + nombre, estado, tamano, QDateTime(QDate(2024, 3, 1), QTime(9, 0))};
}

inline QList<QVariantList> catalogo()
{
    return {fila(3, "Reportes.bpl", "CE", 1234567), fila(1, "libcrypto.so.3", "CE", 0), fila(7, "modulo.bpl", "AC"),
            fila(5, "LEEME.txt", "AC")};
}

class FilesFixture : public moduletest::ModuleFixture {
protected:
    FilesFixture() : ModuleFixture(QStringLiteral("FILESANDLIBRARIES.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        listar(catalogo());
    }

    void listar(const QList<QVariantList>& rows)
    {
        reply(QStringLiteral("TConsole.getArchivosActualizar"), Reply().table("result", kCols, rows));
    }
    CatalogListForm* openList() { return catalog->openList(QStringLiteral("TfrmFilesAndLibrariesView")); }
    // Focuses the row of that id.
    static void focus(CatalogListForm* list, int updateId)
    {
        ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("UpdateId"), updateId));
        list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    }
    bool enabled(CatalogListForm* list, const char* action) const
    {
        return catalog->enabled(*list, QString::fromLatin1(action));
    }
    static QString current(CatalogListForm* list, const char* field)
    {
        return list->tbDatos()->FieldByName(QString::fromLatin1(field))->AsString();
    }
};

} // namespace fltest
