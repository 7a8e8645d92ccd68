/*
 * Gives each dependency status the fixed text used in log lines; a value outside the enum falls
 * through to "Unknown".
 */
#include "profile/HostedAnalyticsSdk.h"

std::string_view HostedAnalyticsSdk::StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::Missing:
            return "Missing";
        case DependencyStatus::Disabled:
            return "Disabled";
        case DependencyStatus::Failed:
            return "Failed";
    }
    return "Unknown";
}
