// The process controls: the registry the designer creates them from, and the editable
// interface that only the five editors answer.
#include "process/processcontrols/BPMControls.h"
#include "process/processcontrols/ProcessControlsUnt.h"

#include "platform/data/ClientDataSet.h"

#include <QMetaObject>
#include <QMetaProperty>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QStringList kOrder{"TBPMLabel", "TBPMTextEdit", "TBPMCalcEdit", "TBPMDateEdit",
                         "TBPMMemo",  "TBPMCheckBox", "TBPMButton"};

TEST(ProcessControls, RegisteredOnceInOrderAndCreatedByName)
{
    RegisterProcessControls();
    RegisterProcessControls();
    EXPECT_EQ(ProcessControls::registeredClasses(), kOrder);
    QWidget form;
    for (const QString& name : kOrder) {
        QWidget* w = ProcessControls::createControl(name.toLower(), &form);
        ASSERT_NE(w, nullptr) << name.toStdString();
        EXPECT_EQ(QString::fromLatin1(w->metaObject()->className()), name);
        EXPECT_EQ(w->parent(), &form);
    }
    EXPECT_EQ(ProcessControls::createControl(QStringLiteral("TBPMGrid"), &form), nullptr);
    EXPECT_EQ(ProcessControls::findClass(QString()), nullptr);
}

TEST(ProcessControls, OnlyTheEditorsAnswerTheInterfaceWhichViewsTheirBindingAndReadOnly)
{
    RegisterProcessControls();
    TClientDataSet ds(QStringLiteral("tbDatos"));
    ds.FieldDefs().Add(QStringLiteral("NOMBRE"), ftString, 40);
    ds.CreateDataSet();
    ds.AppendRecord({QStringLiteral("ANA")});
    TDataSource source;
    source.SetDataSet(&ds);
    QWidget form;
    for (const QString& name : kOrder) {
        SCOPED_TRACE(name.toStdString());
        QWidget* w = ProcessControls::createControl(name, &form);
        IBPMEditable* e = qobject_cast<IBPMEditable*>(w);
        const bool editable = name != QLatin1String("TBPMLabel") && name != QLatin1String("TBPMButton");
        ASSERT_EQ(e != nullptr, editable);
        const int published = w->metaObject()->indexOfProperty("DataSource");
        EXPECT_EQ(published >= 0, editable);
        if (!e)
            continue;
        auto* editor = DataEditor::of(w);
        ASSERT_TRUE(editor);
        // A new control names no variable; the name is the binding's field, both ways.
        EXPECT_EQ(e->getNombreVar(), QString());
        e->setNombreVar(QStringLiteral("NOMBRE"));
        EXPECT_EQ(editor->DataField(), QStringLiteral("NOMBRE"));
        editor->setDataBinding(nullptr, QStringLiteral("EDAD"));
        EXPECT_EQ(e->getNombreVar(), QStringLiteral("EDAD"));
        // Setting the source keeps the variable.
        e->setDataSource(&source);
        EXPECT_EQ(editor->DataSource(), &source);
        EXPECT_EQ(e->getNombreVar(), QStringLiteral("EDAD"));
        EXPECT_EQ(w->property("DataSource").value<TDataSource*>(), &source);
        // Read only through the interface is the editor's own setting, and back.
        e->setReadOnly(true);
        EXPECT_TRUE(editor->editorReadOnly());
        EXPECT_TRUE(w->property("ReadOnly").toBool());
        editor->setEditorReadOnly(false);
        EXPECT_FALSE(e->getReadOnly());
        EXPECT_TRUE(w->setProperty("ReadOnly", true));
        EXPECT_TRUE(e->getReadOnly());
    }
}

} // namespace
