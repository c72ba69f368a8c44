#ifndef RESTART_AWARE_H
#define RESTART_AWARE_H

/// An object that must know the frame of the restart that built it (a
/// reload after a death): the level sequence tells every such object of the
/// level it has just read again.
class RestartAware {
public:
    virtual ~RestartAware() = default;
    virtual void builtByRestartIn(int frame) = 0;
};

#endif
