#pragma once
// A step that follows work the server has already stored (a list or a detail read again,
// the record of a charge): its failure is a warning that names what is stored, never an
// error that makes the work look undone and invites doing it a second time.
#include <QString>

#include <functional>

// Runs AStep; when it fails, shows AStoredText followed by the error's text as a warning
// ("El archivo quedó adjunto, pero no fue posible leer de nuevo los archivos adjuntos: ")
// and returns false. True when the step ran.
bool runAfterStored(const QString& AStoredText, const std::function<void()>& AStep);
