# SPDX-License-Identifier: GPL-3.0-or-later
"""One pixel of the X screen, read through libX11 itself: a fraction of a
millisecond a read, where xwd takes tens to copy the whole screen. For timing
when a window first shows its colour."""
import ctypes
import ctypes.util


class PixelX11:
    def __init__(self):
        self._x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self._x.XOpenDisplay.restype = ctypes.c_void_p
        self._x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x.XDefaultRootWindow.restype = ctypes.c_ulong
        self._x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self._x.XGetImage.restype = ctypes.c_void_p
        self._x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                      ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                      ctypes.c_ulong, ctypes.c_int]
        self._x.XGetPixel.restype = ctypes.c_ulong
        self._x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self._x.XDestroyImage.argtypes = [ctypes.c_void_p]
        self._schermo = self._x.XOpenDisplay(None)
        if not self._schermo:
            raise RuntimeError("no X display")
        self._radice = self._x.XDefaultRootWindow(self._schermo)
        self._x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.altezza = self._x.XDisplayHeight(self._schermo, 0)

    def __call__(self, x, y):
        """The pixel at (x, y) of the root window, as 0xRRGGBB."""
        TUTTI_I_PIANI, ZPIXMAP = 0xFFFFFFFF, 2
        immagine = self._x.XGetImage(self._schermo, self._radice, x, y, 1, 1, TUTTI_I_PIANI,
                                     ZPIXMAP)
        if not immagine:
            return None
        valore = self._x.XGetPixel(immagine, 0, 0) & 0xFFFFFF
        self._x.XDestroyImage(immagine)
        return valore
