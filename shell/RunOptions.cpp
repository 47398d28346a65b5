#include "shell/RunOptions.h"

RunOptions& CurrentRunOptions()
{
    static RunOptions options;
    return options;
}
