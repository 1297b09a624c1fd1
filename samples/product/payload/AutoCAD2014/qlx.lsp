;; QLX 4.0 for AutoCAD2014: start-up module sample
(princ "\nQLX 4.0 loaded.")
(princ)
