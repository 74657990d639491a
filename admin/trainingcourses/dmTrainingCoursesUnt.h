#pragma once
// The module's data module: every form of the module makes its own, owned by the form.
// Its datasets take their fields from the server's replies.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The module's library name, also the program its rights are asked on.
inline constexpr const char* kTrainingCoursesLibrary = "TRAININGCOURSES.BPL";

class TdmTrainingCourses : public ModuleData {
    Q_OBJECT
public:
    explicit TdmTrainingCourses(QObject* AOwner = nullptr);

    TClientDataSet* tbDatos;      // the courses; the course of a chapter or topic list
    TClientDataSet* tbCapitulo;   // the chapters of a course; the chapter of a topic list
    TClientDataSet* tbTema;       // the topics of a chapter
    TClientDataSet* tbRegistro;   // the record an editor edits, sent as "Registro"
    TClientDataSet* tbTrabajo;    // the saved record the server answers with
};

// The data module factory the module's tables name.
ModuleData* makeTrainingCoursesData(QObject* owner);

