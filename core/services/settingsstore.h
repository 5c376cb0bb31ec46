#pragma once

#include "core/result.h"

#include <QSettings>
#include <QString>
#include <QPair>
#include <QVariant>
#include <QVector>

// The process-wide settings store. Keys are trimmed before use and every write reaches the disk at
// once. Protected values (credentials, personal account data) live in the Secret Service only.
// All functions may be called from any thread.

// E_FAIL, and no store open, when the store's file cannot be written.
KX::HRESULT settingsOpen();
KX::HRESULT settingsOpenApplication(const QString& applicationName);
// The application name the store is kept under.
QString settingsApplicationName();
// A settings profile a launch name chose: the store opens under its name ("Panoptix-demo"), which
// settingsProfileName then gives for the windows' title; the usual "Panoptix" is no profile.
KX::HRESULT settingsOpenProfile(const QString& applicationName);
QString settingsProfileName();
KX::HRESULT settingsClose();
KX::HRESULT settingsSync();

KX::HRESULT settingsSetValue(const QString& key, const QVariant& value);
// Several values in order (a later one of the same key wins), reaching the disk in one write.
KX::HRESULT settingsSetValues(const QVector<QPair<QString, QVariant>>& values);
QVariant settingsGetValue(const QString& key, const QVariant& defaultValue, bool writeBack);
bool settingsGetBool(const QString& key, bool defaultValue, bool writeBack);
int settingsGetInt(const QString& key, int defaultValue, bool writeBack);
QString settingsGetString(const QString& key, const QString& defaultValue, bool writeBack);
KX::HRESULT settingsRemove(const QString& key);
KX::HRESULT settingsSetOrRemoveString(const QString& key, const QString& value);

// E_FAIL when no store is open or the Secret Service refused or did not answer; then nothing was
// stored anywhere and `error` (when given) holds a text the caller can show.
KX::HRESULT settingsSetEncoded(const QString& key, const QString& value, QString* error = nullptr);
// A value still held in the store's old encoded form moves to the Secret Service on first read.
QString settingsGetEncoded(const QString& key, const QVariant& defaultValue);
// Removes a protected value from the Secret Service and any old encoded entry from the store.
KX::HRESULT settingsRemoveEncoded(const QString& key, QString* error = nullptr);

// The old encoded form, read for migration only.
QString settingsEncodeText(const QString& text);
QString settingsDecodeText(const QString& text);

// Values that hold for this run only: read ahead of the store (and of the Secret Service), never
// written to either, gone when the process ends. An adjustment that arrives from outside the local
// user (the session's server) goes here, so nothing it sets outlives the run. A null value makes
// the key read as absent for the run.
void settingsSetRunValue(const QString& key, const QVariant& value);
// True, with the value, when the key has a run-only value; `value` may be null.
bool settingsRunValue(const QString& key, QVariant* value);
void settingsClearRunValues();

// Why the last write of the store did not reach its file (which then kept its earlier values);
// empty after a write that did.
QString settingsWriteError();
// Where the open store keeps its file, and its format; for diagnostics and tests.
QString settingsFileName();
QSettings::Format settingsFormat();
