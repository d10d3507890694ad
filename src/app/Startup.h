#pragma once

// The phases of the process, in the order main runs them.

/// Builds every class table, the framework's and then the program's own.
void initialize();
/// Hands the start-up routine to the framework, then runs the event loop; a failure that escapes
/// either goes to the framework's default handling, and Main returns normally.
void Main();
/// The start-up routine the framework runs once.
void Startup();
void InitFileTypes();
/// Creates the application object with the shared menu bar and registers it.
void NewAppInstance();
/// The application object serves no menu command of its own.
void ApplicationAddMenuHandlers();
/// Creates the main window as the default window.
void MakeDefaultView();
/// The release at exit: movies, the framework's window lists, the file type, the menu bar.
void finalize();
