#pragma once
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>
#include <vector>

/// A clean program state per test: no application object, no windows (released ones destroyed), the
/// signal handlers put back, no menu bar, no file type, every media accessor untried and reading the
/// real Resources folder, the system clock, no drawing recorder, the random numbers from a fixed seed,
/// movies played silently on the clock AdvanceSilentPlayback moves, message boxes recorded, the
/// preferences folder a fresh temporary one.
class ProgramFixture : public testing::Test {
protected:
    static constexpr unsigned kSeed = 20241214;

    void SetUp() override;
    void TearDown() override;

    /// Registers a new App with the shared menu bar, as the start-up routine does.
    void CreateApp();
    /// Points the media accessors at another folder (a Resources folder of the test's own).
    void UseResourcesFolder(const std::string& path);
    /// A fresh folder laid out like the program: <root>/bin and <root>/Resources holding links to the
    /// named real media files; the accessors read it.
    std::string MakeResourcesCopy(const std::vector<std::string>& files);

    std::string PreferencesFolder() const;
    std::vector<std::string> messages; ///< texts of the message boxes shown

private:
    QTemporaryDir m_preferences;
    QTemporaryDir m_resources;
};
